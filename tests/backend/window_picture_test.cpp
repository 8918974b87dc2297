// The window's picture kept up to date row by row is the picture rendered
// whole, and the rows it draws are those that look different.
#include "console/backend/window_picture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "console/screen.h"

namespace alir {
namespace {

struct Look {
  bool blink_on = true;
  int cursor_row = 0;
  int cursor_col = 0;
};

// The rows in which two frames of one size differ.
std::vector<int> differing_rows(const RgbImage& before, const RgbImage& after) {
  std::vector<int> rows;
  const auto width = static_cast<std::size_t>(after.width);
  for (int y = 0; y < after.height; ++y) {
    const auto at = before.pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * width);
    if (!std::equal(at, at + static_cast<std::ptrdiff_t>(width),
                    after.pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * width))) {
      rows.push_back(y);
    }
  }
  return rows;
}

std::vector<int> rows_of(const std::vector<RowBand>& bands) {
  std::vector<int> rows;
  for (const RowBand band : bands) {
    for (int y = band.first; y < band.end; ++y) rows.push_back(y);
  }
  return rows;
}

TEST(FrameRows, AFrameBroughtUpToDateIsTheFrameRenderedWholeAndItsBandsTheRowsThatChanged) {
  struct Step {
    const char* name;
    std::function<void(Screen&, Look&)> change;
    std::size_t bands;  // how many bands of rows it gives
  };
  const Step steps[] = {
      {"the first frame", [](Screen&, Look&) {}, 1},
      {"nothing changed", [](Screen&, Look&) {}, 0},
      {"a cell rewritten as it was", [](Screen& s, Look&) { s.put_char(3, 1, ' ', 0x07); }, 0},
      {"two lines of text apart", [](Screen& s, Look&) { s.put_char(8, 2, 'A', 0x07), s.put_char(10, 5, 'B', 0x07); },
       2},
      {"the cursor shown", [](Screen&, Look& l) { l.cursor_row = 10, l.cursor_col = 6; }, 1},
      {"the blink turned, no blinking text", [](Screen&, Look& l) { l.blink_on = false; }, 1},
      {"blinking text in its off phase", [](Screen& s, Look&) { s.put_char(20, 1, 'C', 0x87); }, 0},
      {"the blink turned again", [](Screen&, Look& l) { l.blink_on = true; }, 2},
      {"graphics", [](Screen& s, Look&) { s.set_mode(ScreenMode::graphics); }, 1},
      {"a line of graphics text and a pixel far below",
       [](Screen& s, Look&) { s.put_char(8, 1, 'A', 3), s.set_pixel(10, 150, 2); }, 2},
      {"the palette", [](Screen& s, Look&) { s.set_palette(2); }, 2},
      {"back to 80 columns", [](Screen& s, Look&) { s.set_mode(ScreenMode::text80); }, 1},
  };
  Screen screen;
  Look look;
  FrameRows rows;
  RgbImage frame;
  RgbImage before;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change(screen, look);
    const std::vector<RowBand> bands = rows.update(frame, screen, look.blink_on, look.cursor_row, look.cursor_col);
    const RgbImage whole = render_screen(screen, look.blink_on, look.cursor_row, look.cursor_col);
    ASSERT_EQ(frame.width, whole.width);
    EXPECT_EQ(frame.pixels, whole.pixels);
    EXPECT_EQ(bands.size(), step.bands);
    if (before.width == frame.width) {
      EXPECT_EQ(rows_of(bands), differing_rows(before, frame));
    }
    before = frame;
  }
}

TEST(WindowCanvas, BandsOfChangedRowsGiveTheWholePicture) {
  Screen screen;
  screen.set_mode(ScreenMode::graphics);
  FrameRows rows;
  RgbImage frame;
  rows.update(frame, screen, true, 0, 0);
  int n = 0;
  for (const bool pixel_exact : {false, true}) {
    for (const auto& [width, height] : {std::pair{960, 720}, std::pair{1000, 480}, std::pair{333, 251}}) {
      WindowCanvas canvas;
      canvas.draw_all(frame, width, height, pixel_exact);
      for (int step = 0; step < 20; ++step) {
        // A line of text moves, as letter_pair's does, and a pixel changes.
        ++n;
        screen.put_char(8, 1 + step, static_cast<std::uint8_t>('A' + n % 26), 3);
        screen.set_pixel(n % 320, 150 + step, static_cast<std::uint8_t>(1 + n % 3));
        for (const RowBand band : rows.update(frame, screen, true, 0, 0)) {
          const RowBand drawn = canvas.draw(frame, band);
          EXPECT_LT(drawn.end - drawn.first, height / 4);
        }
      }
      WindowCanvas whole;
      whole.draw_all(frame, width, height, pixel_exact);
      EXPECT_EQ(canvas.image().pixels, whole.image().pixels) << width << "x" << height;
    }
  }
}

}  // namespace
}  // namespace alir
