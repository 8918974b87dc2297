#include "games/word_guess/tests/png_golden.h"

#include <png.h>

#include <filesystem>
#include <vector>

#include "console/png_file.h"
#include "console/render.h"

namespace alir::testing {
namespace {

struct Rgb {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> bytes;  // three a pixel
};

bool read_png(const std::string& path, Rgb& out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.bytes.resize(PNG_IMAGE_SIZE(image));
  const bool ok = png_image_finish_read(&image, nullptr, out.bytes.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

}  // namespace

::testing::AssertionResult matches_png_golden(const Screen& screen, const std::string& path) {
  const RgbImage actual = render_screen(screen);
  if (!std::filesystem::exists(path)) {
    write_png(path, actual);
    return ::testing::AssertionFailure() << "no golden " << path << ": written, look at it and keep it if right";
  }
  Rgb golden;
  if (!read_png(path, golden)) return ::testing::AssertionFailure() << "cannot read " << path;
  // The PNG holds the screen doubled in both directions.
  bool same = golden.width == 2 * actual.width && golden.height == 2 * actual.height;
  int first_x = -1;
  int first_y = -1;
  for (int y = 0; same && y < actual.height; ++y) {
    for (int x = 0; x < actual.width; ++x) {
      const std::size_t at = static_cast<std::size_t>((2 * y * golden.width + 2 * x) * 3);
      const auto rgb =
          static_cast<std::uint32_t>((golden.bytes[at] << 16) | (golden.bytes[at + 1] << 8) | golden.bytes[at + 2]);
      if (rgb != actual.pixels[static_cast<std::size_t>(y * actual.width + x)]) {
        same = false;
        first_x = x;
        first_y = y;
        break;
      }
    }
  }
  if (same) return ::testing::AssertionSuccess();
  const std::string written = std::filesystem::path(path).replace_extension(".actual.png").string();
  write_png(written, actual);
  return ::testing::AssertionFailure() << path << " differs (first at x " << first_x << ", y " << first_y
                                       << "); the actual picture is " << written;
}

}  // namespace alir::testing
