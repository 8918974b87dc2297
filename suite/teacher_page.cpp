#include "suite/teacher_page.h"

#include "suite/menu_screen.h"
#include "suite/player_screens.h"

namespace alir {

using namespace menu_screen;

void teacher_page(Console& console, const ClassIdentity* identity) {
  page(console, " A L I R : ENSEIGNANT ");
  if (identity) write_at(console, 3, 3, kBright, padded(screen_bytes(identity->name)));
  write_at(console, 19, 3, kText, "Q : QUITTER ALIR");
  write_at(console, 23, 3, kBright, ">> ESC : RETOUR");
  for (;;) {
    const std::uint8_t code = console.wait_key();
    if (code == keys::kEscape) return;
    if (key_letter(code) == 'Q') console.end_program();
    if (code == 0) console.wait_key();  // an extended key: its scan code too
  }
}

}  // namespace alir
