#include "console/backend/window_picture.h"

#include <algorithm>
#include <cstring>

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

RowBand changed_rows(const RgbImage& before, const RgbImage& after) {
  if (before.width != after.width || before.height != after.height) return {0, after.height};
  const auto width = static_cast<std::size_t>(after.width);
  auto same = [&](int y) {
    const auto at = static_cast<std::size_t>(y) * width;
    return std::memcmp(before.pixels.data() + at, after.pixels.data() + at, width * sizeof(std::uint32_t)) == 0;
  };
  int first = 0;
  while (first < after.height && same(first)) ++first;
  if (first == after.height) return {};
  int end = after.height;
  while (end > first && same(end - 1)) --end;
  return {first, end};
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
  for (int y = first; y < end; ++y) {
    const int canvas_y = area_.y + y;
    if (canvas_y < 0 || canvas_y >= height_) continue;
    const std::uint32_t* source = frame.pixels.data() + static_cast<std::size_t>(y * frame.height / area_.height) *
                                                            static_cast<std::size_t>(frame.width);
    std::uint32_t* out = pixels_.data() + static_cast<std::size_t>(canvas_y) * static_cast<std::size_t>(width_);
    for (int x = 0; x < area_.width; ++x) {
      const int canvas_x = area_.x + x;
      if (canvas_x >= 0 && canvas_x < width_) out[canvas_x] = source[source_x_[static_cast<std::size_t>(x)]];
    }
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
