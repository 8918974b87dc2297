// The main of every game program: reads the options, picks the backend (a
// window, or a replay of a key script), plays the game and ends as it says.
#pragma once

#include <string>

#include "console/run_game.h"

namespace alir {

// word_list_places: for --help, where the program reads MOTLST when not from
// the current folder only.
int program_main(int argc, char** argv, const std::string& name, const GameEntry& game,
                 const std::string& word_list_places = {});

}  // namespace alir
