// The shipped picture of each sign a roster may give a child
// (classroom/signs.h): 16 by 16 pixels in the menu's colours, two text cells
// wide and two high, to stand beside a name.
#pragma once

#include <string_view>

#include "console/console.h"

namespace alir {

inline constexpr int kSignPixels = 16;

// The picture of the sign of that name, its rows one after another, a
// character a pixel: '.' the background, 'c' cyan, 'm' magenta, 'w' white
// (palette 3's pixel values 0 to 3). Empty for "" or any other name.
std::string_view sign_picture(std::string_view sign);

// Draws the sign's picture over the cells (row, col) to (row + 1, col + 1)
// of the graphics screen; a name without a picture leaves them blank.
void draw_sign(Console& console, int row, int col, std::string_view sign);

}  // namespace alir
