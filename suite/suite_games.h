// The nine games of the suite, in the order of its menu, and the entries of
// those that are part of this build.
#pragma once

#include <array>
#include <string_view>

#include "console/run_game.h"

namespace alir {

struct SuiteGame {
  std::string_view name;                  // the program's name
  std::string_view title;                 // the game's title, without the blanks around it
  std::string_view trains;                // what it trains, in one plain word or two, beside the title
  std::array<std::string_view, 2> skill;  // what it trains, two menu lines
};

inline constexpr std::size_t kSuiteSize = 9;

// In menu order: the digit k starts game k (from 1).
const std::array<SuiteGame, kSuiteSize>& suite_games();

// The entry point of the game of that name when this build holds it; an
// empty entry when it does not.
GameEntry built_game(std::string_view name);

}  // namespace alir
