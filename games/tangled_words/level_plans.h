// The six puzzles of each level, in the order they are played.
#pragma once

#include <array>

#include "games/tangled_words/puzzle_kinds.h"

namespace alir::tangled {

inline constexpr int kPuzzlesPerLevel = 6;
using LevelPlan = std::array<PuzzleKind, kPuzzlesPerLevel>;

// Level 1 " DEBUTANT ", 2 " INITIE  ", 3 " CHAMPION ".
const LevelPlan& level_plan(int level);

}  // namespace alir::tangled
