// What helps the player on the suite's menu: the help screen of a game, and
// the keys that choose a game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "console/console.h"
#include "suite/menu_screen.h"

namespace alir {

// The game (from 0) a key of the menu chooses: the digits 1 to 9, or the
// keys of the top row of a French keyboard without Shift, & é " ' ( - è _ ç.
std::optional<std::size_t> game_of_key(std::uint8_t code);

// The text of a help page: rows 3 to 21, inside the frame.
inline constexpr std::size_t kHelpTextRows = 19;
inline constexpr auto kHelpWidth = static_cast<std::size_t>(menu_screen::kWidth);

// Shows what game k (from 0) trains, what an answer is and the other keys,
// as the guide says, until a key is pressed; the menu then draws itself
// again. False when idle_ms (when above 0) passed without a key.
bool show_game_help(Console& console, std::size_t k, int idle_ms = 0);

// A tap on the help page leaves it, as any key does.
menu_screen::TapKeys help_keys_at(const ScreenText& text, const menu_screen::Tap& tap);

}  // namespace alir
