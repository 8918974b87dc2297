// Turns the screen model into colours: the presenter's job, shared by the
// window, the screenshots and the PNG of a replay.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "console/screen.h"

namespace alir {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row by row
};

// The 16 colours of the PC's colour display.
std::uint32_t pc_colour(int index);

// 320x200 for graphics and 40 columns, 640x200 for 80 columns. blink_on is
// the phase of blinking text; the cursor is drawn when cursor_row is not 0.
RgbImage render_screen(const Screen& screen, bool blink_on = true, int cursor_row = 0, int cursor_col = 0);
// Pixel row y of render_screen's image into out, screen.columns() * kCell
// pixels: a frame that changed a few rows is rendered at their cost.
void render_row(const Screen& screen, int y, std::uint32_t* out, bool blink_on, int cursor_row, int cursor_col);

// A short message of the window, apart from the screen: UTF-8 text in the PC
// font, light grey on dark grey, with a margin; characters the font lacks
// show as '?'.
RgbImage render_message(std::string_view text);

}  // namespace alir
