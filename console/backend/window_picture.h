// The picture in the window: the rendered screen scaled into its area, drawn
// row band by row band, so that a frame that changes a line of text costs a
// line of work and not a whole window.
#pragma once

#include <cstdint>
#include <vector>

#include "console/render.h"
#include "console/screen.h"

namespace alir {

struct PictureArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Where the picture stands in a window of that size: a 4:3 area (the PC's
// pixels were taller than wide), or whole multiples of 320x200.
PictureArea picture_area(int window_width, int window_height, bool pixel_exact);

struct RowBand {
  int first = 0;
  int end = 0;  // one past the last row
  bool empty() const { return end <= first; }
};

// The screen rendered as the window shows it, kept up to date row by row:
// a new screen renders again only the rows whose cells or pixels changed
// (every row when the mode, the colours, the blink or the cursor did), so
// that a frame that changes a line of text costs a line of work.
class FrameRows {
 public:
  // Brings frame to screen, with that blink phase and cursor (render_screen's
  // arguments); gives the bands of rows that now look different, in order.
  std::vector<RowBand> update(RgbImage& frame, const Screen& screen, bool blink_on, int cursor_row, int cursor_col);

 private:
  Screen screen_;  // as frame shows it
  bool blink_on_ = false;
  int cursor_row_ = 0;
  int cursor_col_ = 0;
  std::vector<std::uint32_t> row_;
};

// A window-sized canvas of 0xRRGGBB pixels, black around the picture.
class WindowCanvas {
 public:
  // Sizes the canvas and draws the whole frame; gives the canvas rows drawn.
  RowBand draw_all(const RgbImage& frame, int width, int height, bool pixel_exact);
  // Draws the frame's rows of band, or the whole frame when its size is not
  // the last one's; gives the canvas rows drawn.
  RowBand draw(const RgbImage& frame, RowBand band);

  // Puts image, each pixel k by k, at the left of the canvas from row top,
  // over the picture (a message the screen model never holds).
  void overlay(const RgbImage& image, int k, int top);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::uint32_t* row(int y) const {
    return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
  }
  RgbImage image() const { return {width_, height_, pixels_}; }

 private:
  int width_ = 0;
  int height_ = 0;
  bool pixel_exact_ = false;
  int frame_width_ = 0;
  int frame_height_ = 0;
  PictureArea area_;
  std::vector<std::uint32_t> pixels_;
  std::vector<int> source_x_;  // the frame's column for each column of the area
};

}  // namespace alir
