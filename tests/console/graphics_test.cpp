// Drawing on the graphics screen: boxes, clipping, ellipses, fills, images.
#include <gtest/gtest.h>

#include "console/console.h"
#include "tests/console/test_backend.h"

namespace alir {
namespace {

class GraphicsTest : public ::testing::Test {
 protected:
  GraphicsTest() { console.graphics_mode(); }
  int count(int value) const {
    int n = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) n += session.screen().pixel(x, y) == value;
    }
    return n;
  }
  std::uint8_t at(int x, int y) const { return session.screen().pixel(x, y); }

  testing::TestBackend backend;
  Session session{backend};
  Console console{session};
};

TEST_F(GraphicsTest, BoxInColourZeroErasesTheSameBox) {
  console.draw_box(5, 10, 120, 100, 2);
  EXPECT_EQ(count(2), 2 * 116 + 2 * 89);
  EXPECT_EQ(at(5, 10), 2);
  EXPECT_EQ(at(120, 100), 2);
  EXPECT_EQ(at(6, 11), 0);
  console.draw_box(5, 10, 120, 100, 0);
  EXPECT_EQ(count(0), kWidth * kHeight);
}

TEST_F(GraphicsTest, BoxSidesAreDrawnTopRightBottomLeft) {
  // The pen ends where the last side, the left one, ends: at its bottom.
  console.draw_box(10, 20, 30, 40, 1);
  console.line_to(10, 60, 3);
  EXPECT_EQ(at(10, 39), 1);
  EXPECT_EQ(at(10, 41), 3);
  EXPECT_EQ(at(10, 60), 3);
  EXPECT_EQ(at(30, 50), 0);
}

TEST_F(GraphicsTest, ShapesAreClippedToTheScreen) {
  console.fill_box(0, 160, 320, 240, 1);
  EXPECT_EQ(count(1), kWidth * 40);
  console.draw_line(-50, -50, 400, 400, 2);
  EXPECT_EQ(at(0, 0), 2);
  EXPECT_EQ(at(199, 199), 2);
  console.set_pixel(-1, 5, 3);
  console.set_pixel(320, 5, 3);
  EXPECT_EQ(count(3), 0);
}

TEST_F(GraphicsTest, EllipseRadiiFollowTheAspect) {
  struct Case {
    int r;
    double aspect;
    int rx;
    int ry;
  };
  for (const auto& [r, aspect, rx, ry] :
       {Case{10, 5.0 / 6.0, 10, 8}, Case{100, 5.0 / 18.0, 100, 28}, Case{30, 2.0, 15, 30}, Case{12, 1.0, 12, 12}}) {
    console.clear_screen();
    console.draw_ellipse(160, 100, r, aspect, 3);
    int left = kWidth, right = -1, top = kHeight, bottom = -1;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (at(x, y) != 3) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    EXPECT_EQ(right - 160, rx) << r << " " << aspect;
    EXPECT_EQ(160 - left, rx) << r << " " << aspect;
    EXPECT_EQ(bottom - 100, ry) << r << " " << aspect;
    EXPECT_EQ(100 - top, ry) << r << " " << aspect;
  }
  console.clear_screen();
  console.draw_ellipse(100, 50, 0, 3);
  EXPECT_EQ(count(3), 1);
}

TEST_F(GraphicsTest, FloodFillStaysInsideItsBorder) {
  console.draw_box(50, 50, 100, 80, 3);
  console.flood_fill(60, 60, 2, 3);
  EXPECT_EQ(count(2), 49 * 29);
  EXPECT_EQ(at(49, 60), 0);
  // An ellipse outline holds a fill too.
  console.draw_ellipse(200, 100, 30, 3);
  console.flood_fill(200, 100, 1, 3);
  EXPECT_EQ(at(200, 100), 1);
  EXPECT_EQ(at(200, 70), 0);
  EXPECT_EQ(at(231, 100), 0);
}

TEST_F(GraphicsTest, FloodFillOfTheWholeScreenAndOffScreenStarts) {
  console.flood_fill(-1, 10, 3, 3);
  console.flood_fill(10, 200, 3, 3);
  EXPECT_EQ(count(0), kWidth * kHeight);
  console.flood_fill(0, 0, 3, 3);  // the largest region there is, with fill = border
  EXPECT_EQ(count(3), kWidth * kHeight);
  console.clear_screen();
  console.flood_fill(0, 0, 1, 3);
  EXPECT_EQ(count(1), kWidth * kHeight);
}

TEST_F(GraphicsTest, XorImageTwiceLeavesTheScreenUnchanged) {
  console.fill_box(0, 0, 319, 199, 2);
  console.draw_ellipse(100, 100, 40, 3);
  console.move_cursor(1, 1);
  console.write_text("CHAT");
  const Image word = console.capture_image(0, 0, 79, 7);
  ASSERT_EQ(word.width, 80);
  ASSERT_EQ(word.height, 8);
  const Image before = console.capture_image(0, 0, 319, 199);
  console.xor_image(60, 96, word);
  EXPECT_NE(console.capture_image(0, 0, 319, 199).pixels, before.pixels);
  console.xor_image(60, 96, word);
  EXPECT_EQ(console.capture_image(0, 0, 319, 199).pixels, before.pixels);
  console.xor_image(300, 195, word);  // partly off the screen
  console.xor_image(300, 195, word);
  EXPECT_EQ(console.capture_image(0, 0, 319, 199).pixels, before.pixels);
}

TEST_F(GraphicsTest, ModeResetsPaletteAndBackground) {
  console.select_palette(3);
  console.set_background(7);
  console.graphics_mode();
  EXPECT_EQ(session.screen().palette(), 1);
  EXPECT_EQ(session.screen().background(), 0);
}

}  // namespace
}  // namespace alir
