// The seven drawings that cover the middle of the screen to hide the
// sliding word: bars, discs, slanted stripes, a wavy ribbon, a checkerboard
// of blank cells, flat concentric ellipses and a grid with one filled cell a
// column. Each is drawn over a screen of colour 2 in colour 3.
#pragma once

#include "console/console.h"

namespace alir::word_guess {

inline constexpr int kPatternCount = 7;

// Draws pattern p (1 to 7). Pattern 7 draws its own random numbers: the
// width of its columns, then one cell a column.
void draw_hiding_pattern(Console& console, int p);

}  // namespace alir::word_guess
