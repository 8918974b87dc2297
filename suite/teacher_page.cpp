/*
 * Opens the teacher's page in one of two forms: with both a class and its overview it hands over
 * to show_class_view, otherwise it draws a page of its own and waits there for Q or ESC.
 * teacher_keys_at knows only the second form, by its title.
 */
#include "suite/teacher_page.h"

#include <array>

#include "suite/class_view.h"
#include "suite/player_screens.h"

namespace alir {
namespace {

using namespace menu_screen;

constexpr std::string_view kTitle = " A L I R : ENSEIGNANT ";
constexpr std::array kQuitLabels{KeyLabel{3, KeyStroke{'Q', 0}, "Q : QUITTER ALIR"}};
constexpr KeyLine kQuitLine{19, kText, kQuitLabels};
constexpr std::array kBackLabels{KeyLabel{3, KeyStroke{keys::kEscape, 0}, ">> ESC : RETOUR"}};
constexpr KeyLine kBackLine{23, kBright, kBackLabels};

}  // namespace

void teacher_page(Console& console, const ClassIdentity* identity, const ClassOverview* overview) {
  if (identity && overview) {
    show_class_view(console, *overview, identity->name);
    return;
  }
  page(console, kTitle);
  // Reached with an identity when there is no overview: the class is still named.
  if (identity) write_at(console, 3, 3, kBright, padded(screen_bytes(identity->name)));
  write_key_line(console, kQuitLine);
  write_key_line(console, kBackLine);
  for (;;) {
    const std::uint8_t code = console.wait_key();
    if (code == keys::kEscape) return;
    if (key_letter(code) == 'Q') console.end_program();
    if (code == 0) console.wait_key();  // an extended key: its scan code too
  }
}

TapKeys teacher_keys_at(const ScreenText& text, const Tap& tap) {
  // The title is checked first because the list of players has the same ESC line on row 23.
  if (!shows(text, 1, 8, kTitle)) return {};
  for (const KeyLine& line : {kQuitLine, kBackLine}) {
    if (TapKeys keys = keys_on_line(text, line, tap); !keys.empty()) return keys;
  }
  return {};
}

}  // namespace alir
