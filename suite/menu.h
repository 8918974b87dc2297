// The suite: a menu of the nine games that starts the one chosen on the same
// console and comes back when it ends, whatever its end (a hand-over to
// MENU.EXE included). ESC on the menu ends the suite.
#pragma once

#include <functional>
#include <string_view>

#include "console/console.h"
#include "console/run_game.h"

namespace alir {

// The entry of the game of that name, or an empty entry when there is none.
using GameLookup = std::function<GameEntry(std::string_view name)>;

// The menu over the nine games, each started through games.
int play_menu(Console& console, const GameLookup& games);

// The menu over the games of this build.
int play_suite(Console& console);

}  // namespace alir
