#include "console/png_file.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace alir {

bool write_png(const std::string& path, const RgbImage& image) {
  const int sx = 640 / image.width;
  const int out_w = image.width * sx;
  const int out_h = image.height * 2;
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(out_w), static_cast<png_uint_32>(out_h), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> line(static_cast<std::size_t>(out_w * 3));
  for (int y = 0; y < out_h; ++y) {
    for (int x = 0; x < out_w; ++x) {
      const std::uint32_t rgb = image.pixels[static_cast<std::size_t>((y / 2) * image.width + x / sx)];
      line[static_cast<std::size_t>(x * 3)] = static_cast<png_byte>(rgb >> 16);
      line[static_cast<std::size_t>(x * 3 + 1)] = static_cast<png_byte>(rgb >> 8);
      line[static_cast<std::size_t>(x * 3 + 2)] = static_cast<png_byte>(rgb);
    }
    png_write_row(png, line.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace alir
