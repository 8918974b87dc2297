#include "games/word_guess/hiding_patterns.h"

#include <cmath>

namespace alir::word_guess {
namespace {

constexpr int kInk = 3;

void bars(Console& c) {
  for (int i = 0; i <= 320; i += 20) c.fill_box(i, 80, i + 10, 120, kInk);
}

void discs(Console& c) {
  int e = -1;
  for (int i = 10; i <= 320; i += 30) {
    c.draw_ellipse(i, 100 - 3 * e, 10, kInk);
    c.flood_fill(i - 9, 100 - 3 * e, kInk, kInk);
    e = -e;
  }
}

void slanted_stripes(Console& c) {
  c.draw_line(0, 90, 320, 90, kInk);
  c.draw_line(0, 110, 320, 110, kInk);
  for (int i = 0; i <= 320; i += 15) {
    c.draw_line(i, 90, i + 20, 110, kInk);
    c.draw_line(i + 5, 90, i + 25, 110, kInk);
    c.flood_fill(i + 5, 92, kInk, kInk);
  }
}

// One sine wave of amplitude 15 around y = base, a point every 5 pixels.
void wave(Console& c, int base) {
  c.set_pixel(0, base, kInk);
  int a = 0;
  for (int i = 0; i <= 320; i += 5) {
    a += 60;
    const double y = base + 15 * std::sin(a * 3.14159 / 180);
    c.line_to(i, static_cast<int>(std::lround(y)), kInk);
  }
}

void wavy_ribbon(Console& c) {
  wave(c, 100);
  wave(c, 120);
  c.flood_fill(10, 108, kInk, kInk);
}

void checkerboard(Console& c) {
  for (int i = 1; i <= 39; i += 2) {
    c.move_cursor(13, i);
    c.write_text(" ");
  }
  for (int i = 2; i <= 40; i += 2) {
    c.move_cursor(14, i);
    c.write_text(" ");
  }
}

void flat_ellipses(Console& c) {
  for (int r = 160; r >= 0; r -= 16) c.draw_ellipse(160, 100, r, 5.0 / 18.0, kInk);
  for (int x = 5; x <= 160; x += 35) c.flood_fill(x, 100, kInk, kInk);
}

void grid(Console& c) {
  for (int y = 90; y <= 120; y += 5) c.draw_line(0, y, 320, y, kInk);
  const int g = 10 + static_cast<int>(std::floor(10 * c.random_unit()));
  for (int x = 0; x <= 320; x += g) c.draw_line(x, 90, x, 120, kInk);
  for (int x = 2; x <= 318; x += g) {
    const int k = 1 + static_cast<int>(std::floor(6 * c.random_unit()));
    c.flood_fill(x, 91 + 5 * (k - 1), kInk, kInk);
  }
}

}  // namespace

void draw_hiding_pattern(Console& console, int p) {
  switch (p) {
    case 1:
      return bars(console);
    case 2:
      return discs(console);
    case 3:
      return slanted_stripes(console);
    case 4:
      return wavy_ribbon(console);
    case 5:
      return checkerboard(console);
    case 6:
      return flat_ellipses(console);
    case 7:
      return grid(console);
    default:
      return;
  }
}

}  // namespace alir::word_guess
