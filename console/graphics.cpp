// The drawing operations of the graphics screen. Everything is clipped to the
// screen by the screen model itself.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "console/console.h"

namespace alir {
namespace {

std::uint8_t colour_of(int k) { return static_cast<std::uint8_t>(k & 3); }

}  // namespace

void Console::select_palette(int p) {
  screen_.set_palette(p);
  graphics_fg_ = 3;
}

void Console::set_background(int colour) { screen_.set_background(colour); }

void Console::set_pixel(int x, int y, int k) {
  screen_.set_pixel(x, y, colour_of(k));
  pen_x_ = x;
  pen_y_ = y;
}

void Console::line_to(int x, int y, int k) { draw_line(pen_x_, pen_y_, x, y, k); }

void Console::draw_line(int x1, int y1, int x2, int y2, int k) {
  // Bresenham's line, both end points included.
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  int x = x1;
  int y = y1;
  for (;;) {
    screen_.set_pixel(x, y, colour_of(k));
    if (x == x2 && y == y2) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
  pen_x_ = x2;
  pen_y_ = y2;
}

void Console::draw_box(int x1, int y1, int x2, int y2, int k) {
  draw_line(x1, y1, x2, y1, k);
  draw_line(x2, y1, x2, y2, k);
  draw_line(x1, y2, x2, y2, k);
  draw_line(x1, y1, x1, y2, k);
}

void Console::fill_box(int x1, int y1, int x2, int y2, int k) {
  const int left = std::max(std::min(x1, x2), 0);
  const int right = std::min(std::max(x1, x2), kWidth - 1);
  const int top = std::max(std::min(y1, y2), 0);
  const int bottom = std::min(std::max(y1, y2), kHeight - 1);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) screen_.set_pixel(x, y, colour_of(k));
  }
}

void Console::draw_ellipse(int cx, int cy, int r, double aspect, int k) {
  const double rx_real = aspect < 1 ? r : r / aspect;
  const double ry_real = aspect < 1 ? r * aspect : r;
  const auto rx = static_cast<long>(std::lround(std::fabs(rx_real)));
  const auto ry = static_cast<long>(std::lround(std::fabs(ry_real)));
  const std::uint8_t c = colour_of(k);
  auto plot4 = [&](long x, long y) {
    screen_.set_pixel(static_cast<int>(cx + x), static_cast<int>(cy + y), c);
    screen_.set_pixel(static_cast<int>(cx - x), static_cast<int>(cy + y), c);
    screen_.set_pixel(static_cast<int>(cx + x), static_cast<int>(cy - y), c);
    screen_.set_pixel(static_cast<int>(cx - x), static_cast<int>(cy - y), c);
  };
  if (rx == 0 || ry == 0) {
    for (long x = -rx; x <= rx; ++x) screen_.set_pixel(static_cast<int>(cx + x), cy, c);
    for (long y = -ry; y <= ry; ++y) screen_.set_pixel(cx, static_cast<int>(cy + y), c);
    return;
  }
  // Midpoint ellipse: an 8-connected outline, closed for a 4-connected fill.
  const long rx2 = rx * rx;
  const long ry2 = ry * ry;
  long x = 0;
  long y = ry;
  long px = 0;
  long py = 2 * rx2 * y;
  long p = ry2 - rx2 * ry + rx2 / 4;
  while (px < py) {
    plot4(x, y);
    ++x;
    px += 2 * ry2;
    if (p < 0) {
      p += ry2 + px;
    } else {
      --y;
      py -= 2 * rx2;
      p += ry2 + px - py;
    }
  }
  const auto rx2_d = static_cast<double>(rx2);
  const auto ry2_d = static_cast<double>(ry2);
  const double x_mid = static_cast<double>(x) + 0.5;
  const double y_below = static_cast<double>(y) - 1.0;
  p = std::lround(ry2_d * x_mid * x_mid + rx2_d * y_below * y_below - rx2_d * ry2_d);
  while (y >= 0) {
    plot4(x, y);
    --y;
    py -= 2 * rx2;
    if (p > 0) {
      p += rx2 - py;
    } else {
      ++x;
      px += 2 * ry2;
      p += rx2 - py + px;
    }
  }
}

void Console::flood_fill(int x, int y, int f, int b) {
  // Scanline fill with an explicit stack: no recursion, whatever the region.
  if (!screen_.is_graphics() || x < 0 || x >= kWidth || y < 0 || y >= kHeight) return;
  const std::uint8_t fill = colour_of(f);
  const std::uint8_t border = colour_of(b);
  if (screen_.pixel(x, y) == border) return;
  std::vector<bool> done(static_cast<std::size_t>(kWidth * kHeight), false);
  auto open = [&](int px, int py) {
    return !done[static_cast<std::size_t>(py * kWidth + px)] && screen_.pixel(px, py) != border;
  };
  std::vector<std::pair<int, int>> stack{{x, y}};
  while (!stack.empty()) {
    auto [sx, sy] = stack.back();
    stack.pop_back();
    if (!open(sx, sy)) continue;
    int left = sx;
    while (left > 0 && open(left - 1, sy)) --left;
    int right = sx;
    while (right < kWidth - 1 && open(right + 1, sy)) ++right;
    for (int px = left; px <= right; ++px) {
      done[static_cast<std::size_t>(sy * kWidth + px)] = true;
      screen_.set_pixel(px, sy, fill);
    }
    for (int ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny >= kHeight) continue;
      bool in_run = false;
      for (int px = left; px <= right; ++px) {
        const bool o = open(px, ny);
        if (o && !in_run) stack.emplace_back(px, ny);
        in_run = o;
      }
    }
  }
}

Image Console::capture_image(int x1, int y1, int x2, int y2) const {
  Image image;
  const int left = std::min(x1, x2);
  const int top = std::min(y1, y2);
  image.width = std::abs(x2 - x1) + 1;
  image.height = std::abs(y2 - y1) + 1;
  image.pixels.resize(static_cast<std::size_t>(image.width * image.height));
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      image.pixels[static_cast<std::size_t>(y * image.width + x)] = screen_.pixel(left + x, top + y);
    }
  }
  return image;
}

void Console::xor_image(int x, int y, const Image& image) {
  for (int dy = 0; dy < image.height; ++dy) {
    for (int dx = 0; dx < image.width; ++dx) screen_.xor_pixel(x + dx, y + dy, image.at(dx, dy));
  }
}

}  // namespace alir
