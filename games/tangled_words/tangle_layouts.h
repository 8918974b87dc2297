// Where the letter groups of a puzzle's words stand on the screen, for every
// layout of every layout set.
#pragma once

#include <vector>

#include "games/tangled_words/puzzle_kinds.h"

namespace alir::tangled {

struct Placement {
  int word = 0;   // 1..4, in the order the words were drawn
  int group = 0;  // 0 for group a, 1 for b, ...
  int row = 0;
  int col = 0;
};

int layout_count(LayoutSet set);

// The places of every group of every word, for a puzzle of that many words
// tangled with layout number layout (1..layout_count) of the set.
std::vector<Placement> place_groups(LayoutSet set, int words, int layout);

}  // namespace alir::tangled
