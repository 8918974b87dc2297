#include "suite/menu_help.h"

#include <string>
#include <string_view>

#include "suite/game_help.h"
#include "suite/menu_screen.h"
#include "suite/suite_games.h"

namespace alir {
namespace {

using menu_screen::kBright;
using menu_screen::kFrame;
using menu_screen::kText;
using menu_screen::screen_bytes;
constexpr int kFirstTextRow = 3;
constexpr int kBackRow = 23;
constexpr std::string_view kBack = ">> UNE TOUCHE : RETOUR AU MENU";

void write_at(Console& console, int row, int colour, std::string_view text) {
  console.set_colour(colour);
  console.move_cursor(row, 3);
  console.write_text(screen_bytes(text));
}

}  // namespace

std::optional<std::size_t> game_of_key(std::uint8_t code) {
  if (code >= '1' && code <= '9') return code - '1';
  // & é " ' ( - è _ ç, é è ç in code page 437.
  static constexpr std::uint8_t kFrenchTopRow[] = {'&', 0x82, '"', '\'', '(', '-', 0x8A, '_', 0x87};
  for (std::size_t k = 0; k < std::size(kFrenchTopRow); ++k) {
    if (kFrenchTopRow[k] == code) return k;
  }
  return std::nullopt;
}

bool show_game_help(Console& console, std::size_t k, int idle_ms) {
  const SuiteGame& game = suite_games()[k];
  const GameHelp help = game_help(guide_text(), k + 1);
  console.graphics_mode();
  console.select_palette(3);
  console.draw_box(1, 5, 315, 195, kFrame);
  write_at(console, 1, kBright, " AIDE : " + std::to_string(k + 1) + "  " + std::string(game.title) + " ");
  int row = kFirstTextRow;
  for (const HelpLine& line : help_lines(help, kHelpWidth)) {
    write_at(console, row++, line.heading ? kBright : kText, line.text);
  }
  write_at(console, kBackRow, kBright, kBack);
  const auto code = menu_screen::key_unless_idle(console, idle_ms);
  if (code == 0) console.wait_key();  // an extended key's scan code
  return code.has_value();
}

menu_screen::TapKeys help_keys_at(const ScreenText& text, const menu_screen::Tap&) {
  if (!menu_screen::shows(text, kBackRow, 3, kBack)) return {};
  return {KeyStroke{' ', 0}};
}

}  // namespace alir
