// A rectangle of pixel values captured from the graphics screen.
#pragma once

#include <cstdint>
#include <vector>

namespace alir {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // row by row, values 0-3

  std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

}  // namespace alir
