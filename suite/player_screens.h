// Who plays, on the menu: the player line, the question of the first name
// and the list of the known players to choose from.
#pragma once

#include "classroom/pupil.h"
#include "console/console.h"
#include "journal/player_book.h"
#include "suite/menu_screen.h"

namespace alir {

inline constexpr int kPlayerRow = 19;  // the menu's player line

// "JOUEUR : LEA" and the keys of the player's pages, on the menu.
void draw_player_line(Console& console, PlayerBook& book);
// The same for a child of a class: the name as the teacher wrote it, the
// sign, J back to "QUI JOUE ?", R when there are results to show.
void draw_class_player_line(Console& console, const Pupil& playing, bool results);
// Where ESC leaves the question of a name for, as it says.
enum class NameBack { menu, list };
// Asks for a first name, chosen in the book; Enter alone chooses the guest.
// False when ESC leaves the question, choosing no one.
bool ask_player_name(Console& console, PlayerBook& book, NameBack back);
// The known players: a digit or the arrows and Enter choose one, N asks for
// a new name, I is the guest, ESC keeps the player as it was.
void pick_player(Console& console, PlayerBook& book);

// What a tap types on the menu's player line and on the pages of who plays
// (as menu_keys_at says).
menu_screen::TapKeys player_keys_at(const ScreenText& text, const menu_screen::Tap& tap);

// The menu's keys for the player's pages.
inline constexpr std::uint8_t kPlayerKey = 'J';
inline constexpr std::uint8_t kResultsKey = 'R';
// The key's letter, small letters taken as capitals.
inline std::uint8_t key_letter(std::uint8_t code) {
  return (code >= 'a' && code <= 'z') ? static_cast<std::uint8_t>(code - 'a' + 'A') : code;
}

}  // namespace alir
