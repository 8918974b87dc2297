// The screen as text: 25 lines of 40 or 80 cells in UTF-8, an empty line,
// then 25 lines of colours (one hex digit a cell, "." for a blank cell).
// In graphics mode a cell shows the character whose glyph its pixels are
// exactly, in one colour on colour 0; a blank when all its pixels are 0; and
// "¤" when it holds any other drawing.
#pragma once

#include <string>
#include <vector>

#include "console/screen.h"

namespace alir {

struct ScreenText {
  std::vector<std::u32string> rows;  // 25 rows of characters
  std::vector<std::string> colours;  // 25 rows of hex digits and dots
};

ScreenText read_screen(const Screen& screen);
std::string screen_as_text(const Screen& screen);

}  // namespace alir
