// icon_gen: draws the suite's icon from the games' own 8x8 font: the letters
// A L I R on two rows, in the colours of the drills, inside a frame.
//   icon_gen SIZE OUT.png    SIZE a multiple of 24
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "console/font.h"

namespace {

// Colours are 0xRRGGBB; write_png relies on that order when it splits them into bytes.
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kCyan = 0x55FFFF;
constexpr std::uint32_t kMagenta = 0xFF55FF;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// Writes size x size pixels, stored row by row from the top, as an 8-bit RGB file. pixels must
// hold at least size * size entries.
bool write_png(const std::string& path, int size, const std::vector<std::uint32_t>& pixels) {
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = png && info && !setjmp(png_jmpbuf(png));
  if (ok) {
    png_init_io(png, out);
    png_set_IHDR(png, info, static_cast<png_uint_32>(size), static_cast<png_uint_32>(size), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<std::size_t>(size) * 3);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const std::uint32_t rgb = pixels[static_cast<std::size_t>(y * size + x)];
        // Shifts of 16, 8 and 0 take out red, green and blue: 0x55FFFF becomes the bytes 55, FF,
        // FF.
        for (int c = 0; c < 3; ++c) row[static_cast<std::size_t>(x * 3 + c)] = (rgb >> (16 - 8 * c)) & 0xFF;
      }
      png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
  }
  png_destroy_write_struct(&png, &info);
  // fclose comes first so that the file is closed even when ok is false. It also flushes the last
  // buffered bytes, so its failure, on a full disk for instance, counts as a failed write.
  return std::fclose(out) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  // A wrong number of arguments or a SIZE that is not a number gives 0, which the next check turns
  // into the usage message. Past that check argv[2] exists.
  const int size = argc == 3 ? std::atoi(argv[1]) : 0;
  if (size < 24 || size % 24 != 0) {
    std::cerr << "usage: icon_gen SIZE OUT.png (SIZE a multiple of 24)\n";
    return 2;
  }
  // 24 units: a frame of 1, a gap of 3, two glyphs of 8 a row, a gap of 3, a frame of 1.
  const int unit = size / 24;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size * size), kBlack);
  // Paints one square unit, given in units from the top left. With SIZE 48 a unit is 2 pixels, so
  // fill(4, 4, ...) covers pixels 8 and 9 both ways.
  auto fill = [&](int ux, int uy, std::uint32_t rgb) {
    for (int y = uy * unit; y < (uy + 1) * unit; ++y) {
      for (int x = ux * unit; x < (ux + 1) * unit; ++x) pixels[static_cast<std::size_t>(y * size + x)] = rgb;
    }
  };
  for (int i = 0; i < 24; ++i) {
    fill(i, 0, kMagenta);
    fill(i, 23, kMagenta);
    fill(0, i, kMagenta);
    fill(23, i, kMagenta);
  }
  const char letters[2][2] = {{'A', 'L'}, {'I', 'R'}};
  const std::uint32_t colours[2] = {kWhite, kCyan};
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 2; ++c) {
      const auto& glyph = alir::font8x8()[static_cast<std::uint8_t>(letters[r][c])];
      for (int gy = 0; gy < 8; ++gy) {
        for (int gx = 0; gx < 8; ++gx) {
          // The top bit of a glyph byte is its leftmost pixel. The offset 4 is the frame and the
          // gap, so the R (r = 1, c = 1) fills units 12 to 19 both ways, leaving 20 to 22 as the
          // gap and 23 as the frame.
          if (glyph[static_cast<std::size_t>(gy)] & (0x80 >> gx)) fill(4 + 8 * c + gx, 4 + 8 * r + gy, colours[r]);
        }
      }
    }
  }
  if (!write_png(argv[2], size, pixels)) {
    std::cerr << "icon_gen: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
