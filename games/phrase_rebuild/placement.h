// Where the four groups of a sentence are scattered on the screen.
#pragma once

#include <array>
#include <functional>

#include "games/phrase_rebuild/sentences.h"

namespace alir::phrase {

struct GroupPlace {
  int row = 0;
  int col = 0;
};

// For each group in turn, its column then its row, each drawn again until it
// fits: columns 5 .. 35 - length (the group ends at column 34 at the latest),
// rows 5 .. 15, no two groups on one row. unit draws uniformly in [0, 1).
// Every length must be 30 or less, or no column fits.
std::array<GroupPlace, kGroupCount> place_groups(const std::array<int, kGroupCount>& lengths,
                                                 const std::function<double()>& unit);

}  // namespace alir::phrase
