#include "console/png_file.h"

#include <png.h>

#include <vector>

#include "console/output_file.h"

namespace alir {

namespace {

void append_bytes(png_structp png, png_bytep data, png_size_t length) {
  auto& out = *static_cast<std::string*>(png_get_io_ptr(png));
  out.append(reinterpret_cast<const char*>(data), length);
}

// The replays' picture of a rendered screen: 640x400, each pixel doubled
// (of the 80-column screen, doubled in height only).
RgbImage doubled(const RgbImage& screen) {
  const int sx = 640 / screen.width;
  RgbImage out{screen.width * sx, screen.height * 2, {}};
  out.pixels.reserve(static_cast<std::size_t>(out.width * out.height));
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      out.pixels.push_back(screen.pixels[static_cast<std::size_t>((y / 2) * screen.width + x / sx)]);
    }
  }
  return out;
}

// The PNG in memory, or empty (why: the reason) when it cannot be made.
std::string encode_png(const RgbImage& image, std::string& why) {
  // Made in memory, then written through the checked file writer.
  std::string bytes;
  std::vector<png_byte> line(static_cast<std::size_t>(image.width * 3));
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    why = "out of memory";
    return {};
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    why = "the picture cannot be encoded";
    return {};
  }
  png_set_write_fn(png, &bytes, &append_bytes, nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t rgb = image.pixels[static_cast<std::size_t>(y * image.width + x)];
      line[static_cast<std::size_t>(x * 3)] = static_cast<png_byte>(rgb >> 16);
      line[static_cast<std::size_t>(x * 3 + 1)] = static_cast<png_byte>(rgb >> 8);
      line[static_cast<std::size_t>(x * 3 + 2)] = static_cast<png_byte>(rgb);
    }
    png_write_row(png, line.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

std::string write_png_as(const std::string& path, const RgbImage& image, OutputFile::Create how) {
  std::string why;
  const std::string bytes = encode_png(image, why);
  return bytes.empty() ? why : write_whole_file(path, bytes, how);
}

}  // namespace

std::string write_png(const std::string& path, const RgbImage& screen) {
  return write_png_as(path, doubled(screen), OutputFile::Create::replace);
}

std::string write_new_png(const std::string& path, const RgbImage& image) {
  return write_png_as(path, image, OutputFile::Create::fresh);
}

}  // namespace alir
