#include "console/screen.h"

#include <algorithm>

#include "console/font.h"

namespace alir {

Screen::Screen() : pixels_(kWidth * kHeight, 0) { set_mode(ScreenMode::text80); }

void Screen::set_mode(ScreenMode mode, std::uint8_t attr) {
  mode_ = mode;
  if (mode == ScreenMode::graphics) {
    palette_ = 1;
    background_ = 0;
  }
  clear(attr);
}

void Screen::clear(std::uint8_t attr) {
  if (is_graphics()) {
    std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0});
    cells_.clear();
  } else {
    cells_.assign(static_cast<std::size_t>(columns() * kRows), TextCell{' ', attr});
  }
  touch();
}

TextCell Screen::cell(int row, int col) const {
  if (is_graphics() || row < 1 || row > kRows || col < 1 || col > columns()) return {};
  return cells_[static_cast<std::size_t>((row - 1) * columns() + (col - 1))];
}

void Screen::set_cell(int row, int col, TextCell value) {
  if (is_graphics() || row < 1 || row > kRows || col < 1 || col > columns()) return;
  auto& slot = cells_[static_cast<std::size_t>((row - 1) * columns() + (col - 1))];
  if (slot != value) {
    slot = value;
    touch();
  }
}

std::uint8_t Screen::pixel(int x, int y) const {
  if (!is_graphics() || x < 0 || x >= kWidth || y < 0 || y >= kHeight) return 0;
  return pixels_[static_cast<std::size_t>(y * kWidth + x)];
}

void Screen::set_pixel(int x, int y, std::uint8_t value) {
  if (!is_graphics() || x < 0 || x >= kWidth || y < 0 || y >= kHeight) return;
  auto& slot = pixels_[static_cast<std::size_t>(y * kWidth + x)];
  value &= 3;
  if (slot != value) {
    slot = value;
    touch();
  }
}

void Screen::xor_pixel(int x, int y, std::uint8_t value) {
  set_pixel(x, y, static_cast<std::uint8_t>(pixel(x, y) ^ (value & 3)));
}

void Screen::set_palette(int p) {
  if (palette_ != (p & 3)) {
    palette_ = p & 3;
    touch();
  }
}

void Screen::set_background(int colour) {
  if (background_ != (colour & 15)) {
    background_ = colour & 15;
    touch();
  }
}

void Screen::put_char(int row, int col, std::uint8_t ch, std::uint8_t colour_or_attr) {
  if (!is_graphics()) {
    set_cell(row, col, TextCell{ch, colour_or_attr});
    return;
  }
  if (row < 1 || row > kRows || col < 1 || col > 40) return;
  const auto& glyph = font8x8()[ch];
  const int x0 = (col - 1) * kCell;
  const int y0 = (row - 1) * kCell;
  const std::uint8_t colour = colour_or_attr & 3;
  for (int dy = 0; dy < kCell; ++dy) {
    for (int dx = 0; dx < kCell; ++dx) {
      const bool on = (glyph[static_cast<std::size_t>(dy)] >> (7 - dx)) & 1;
      set_pixel(x0 + dx, y0 + dy, on ? colour : 0);
    }
  }
}

void Screen::scroll_up(std::uint8_t attr) {
  if (is_graphics()) {
    std::copy(pixels_.begin() + kWidth * kCell, pixels_.end(), pixels_.begin());
    std::fill(pixels_.end() - kWidth * kCell, pixels_.end(), std::uint8_t{0});
  } else {
    const auto width = static_cast<std::ptrdiff_t>(columns());
    std::copy(cells_.begin() + width, cells_.end(), cells_.begin());
    std::fill(cells_.end() - width, cells_.end(), TextCell{' ', attr});
  }
  touch();
}

bool Screen::same_row(const Screen& other, int y) const {
  if (mode_ != other.mode_ || palette_ != other.palette_ || background_ != other.background_) return false;
  if (is_graphics()) return std::equal(pixel_row(y), pixel_row(y) + kWidth, other.pixel_row(y));
  const auto first = cells_.begin() + (y / kCell) * columns();
  return std::equal(first, first + columns(), other.cells_.begin() + (first - cells_.begin()));
}

bool Screen::has_blinking_cells() const {
  return std::any_of(cells_.begin(), cells_.end(), [](const TextCell& c) { return c.blinking(); });
}

}  // namespace alir
