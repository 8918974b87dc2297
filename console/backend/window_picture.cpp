#include "console/backend/window_picture.h"

#include <algorithm>

namespace alir {

PictureArea picture_area(int window_width, int window_height, bool pixel_exact) {
  const int w = window_width;
  const int h = window_height;
  if (pixel_exact) {
    const int k = std::max(1, std::min(w / 320, h / 200));
    return {(w - 320 * k) / 2, (h - 200 * k) / 2, 320 * k, 200 * k};
  }
  const int aw = std::min(w, h * 4 / 3);
  const int ah = aw * 3 / 4;
  return {(w - aw) / 2, (h - ah) / 2, aw, ah};
}

std::vector<RowBand> FrameRows::update(RgbImage& frame, const Screen& screen, bool blink_on, int cursor_row,
                                       int cursor_col) {
  const int width = screen.columns() * kCell;
  const bool resized = frame.width != width || frame.height != kHeight;
  const bool look_changed =
      !screen.is_graphics() && (blink_on != blink_on_ || cursor_row != cursor_row_ || cursor_col != cursor_col_);
  const bool all_rows = resized || look_changed;
  if (resized) frame = {width, kHeight, std::vector<std::uint32_t>(static_cast<std::size_t>(width * kHeight))};
  row_.resize(static_cast<std::size_t>(width));
  std::vector<RowBand> bands;
  for (int y = 0; y < kHeight; ++y) {
    if (!all_rows && screen.same_row(screen_, y)) continue;
    render_row(screen, y, row_.data(), blink_on, cursor_row, cursor_col);
    std::uint32_t* shown = frame.pixels.data() + static_cast<std::size_t>(y * width);
    if (!resized && std::equal(row_.begin(), row_.end(), shown)) continue;
    std::copy(row_.begin(), row_.end(), shown);
    if (!bands.empty() && bands.back().end == y) {
      ++bands.back().end;
    } else {
      bands.push_back({y, y + 1});
    }
  }
  screen_ = screen;
  blink_on_ = blink_on;
  cursor_row_ = cursor_row;
  cursor_col_ = cursor_col;
  return bands;
}

RowBand WindowCanvas::draw_all(const RgbImage& frame, int width, int height, bool pixel_exact) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  pixel_exact_ = pixel_exact;
  frame_width_ = frame.width;
  frame_height_ = frame.height;
  area_ = picture_area(width_, height_, pixel_exact);
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
  source_x_.resize(static_cast<std::size_t>(std::max(area_.width, 0)));
  for (int x = 0; x < area_.width; ++x) source_x_[static_cast<std::size_t>(x)] = x * frame.width / area_.width;
  draw(frame, {0, frame.height});
  return {0, height_};
}

RowBand WindowCanvas::draw(const RgbImage& frame, RowBand band) {
  if (frame.width != frame_width_ || frame.height != frame_height_) {
    return draw_all(frame, width_, height_, pixel_exact_);
  }
  if (area_.width <= 0 || area_.height <= 0 || frame.height <= 0) return {};
  // The canvas rows whose source row lies in the band.
  const int first = (band.first * area_.height + frame.height - 1) / frame.height;
  const int end = (band.end * area_.height + frame.height - 1) / frame.height;
  const int x0 = std::max(area_.x, 0);
  const int x1 = std::min(area_.x + area_.width, width_);
  const std::uint32_t* last_out = nullptr;
  int last_source_y = -1;
  for (int y = first; y < end; ++y) {
    const int canvas_y = area_.y + y;
    if (canvas_y < 0 || canvas_y >= height_) continue;
    const int source_y = y * frame.height / area_.height;
    std::uint32_t* out = pixels_.data() + static_cast<std::size_t>(canvas_y) * static_cast<std::size_t>(width_);
    // A frame row stands for several canvas rows: the first is scaled, the others copy it.
    if (source_y == last_source_y) {
      std::copy(last_out + x0, last_out + x1, out + x0);
      continue;
    }
    const std::uint32_t* source = frame.pixels.data() + static_cast<std::size_t>(source_y * frame.width);
    for (int x = x0; x < x1; ++x) out[x] = source[source_x_[static_cast<std::size_t>(x - area_.x)]];
    last_out = out;
    last_source_y = source_y;
  }
  return {std::clamp(area_.y + first, 0, height_), std::clamp(area_.y + end, 0, height_)};
}

void WindowCanvas::overlay(const RgbImage& image, int k, int top) {
  for (int y = std::max(top, 0); y < std::min(top + image.height * k, height_); ++y) {
    const std::uint32_t* source =
        image.pixels.data() + static_cast<std::size_t>((y - top) / k) * static_cast<std::size_t>(image.width);
    std::uint32_t* out = pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    for (int x = 0; x < std::min(image.width * k, width_); ++x) out[x] = source[x / k];
  }
}

}  // namespace alir
