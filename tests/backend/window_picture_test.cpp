// The window's picture drawn band by band is the picture drawn whole.
#include "console/backend/window_picture.h"

#include <gtest/gtest.h>

#include "console/screen.h"

namespace alir {
namespace {

TEST(WindowCanvas, BandsOfChangedRowsGiveTheWholePicture) {
  Screen screen;
  screen.set_mode(ScreenMode::graphics);
  RgbImage shown = render_screen(screen);
  int n = 0;
  for (const bool pixel_exact : {false, true}) {
    for (const auto& [width, height] : {std::pair{960, 720}, std::pair{1000, 480}, std::pair{333, 251}}) {
      WindowCanvas canvas;
      canvas.draw_all(shown, width, height, pixel_exact);
      for (int step = 0; step < 20; ++step) {
        // A line of text moves, as letter_pair's does, and a pixel changes.
        ++n;
        screen.put_char(8, 1 + step, static_cast<std::uint8_t>('A' + n % 26), 3);
        screen.set_pixel(n % 320, 150 + step, static_cast<std::uint8_t>(1 + n % 3));
        const RgbImage frame = render_screen(screen);
        const RowBand band = changed_rows(shown, frame);
        ASSERT_FALSE(band.empty());
        EXPECT_GE(band.first, 56);
        const RowBand drawn = canvas.draw(frame, band);
        EXPECT_LT(drawn.end - drawn.first, height);
        shown = frame;
      }
      WindowCanvas whole;
      whole.draw_all(shown, width, height, pixel_exact);
      EXPECT_EQ(canvas.image().pixels, whole.image().pixels) << width << "x" << height;
    }
  }
  EXPECT_TRUE(changed_rows(shown, shown).empty());
  // Another size of frame (the 80-column screen) is drawn whole.
  screen.set_mode(ScreenMode::text80);
  const RgbImage wide = render_screen(screen);
  EXPECT_EQ(changed_rows(shown, wide).end, wide.height);
}

}  // namespace
}  // namespace alir
