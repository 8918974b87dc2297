#include "console/render.h"

#include <array>

#include "console/cp437.h"
#include "console/font.h"

namespace alir {
namespace {

constexpr std::array<std::uint32_t, 16> kPcColours{0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                                   0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                                   0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// Pixel values 1-3 of the four graphics palettes, as colour indexes.
constexpr std::array<std::array<int, 3>, 4> kPalettes{{{2, 4, 6}, {3, 5, 7}, {10, 12, 14}, {11, 13, 15}}};

}  // namespace

std::uint32_t pc_colour(int index) { return kPcColours[static_cast<std::size_t>(index & 15)]; }

RgbImage render_screen(const Screen& screen, bool blink_on, int cursor_row, int cursor_col) {
  RgbImage image;
  image.width = screen.columns() * kCell;
  image.height = kHeight;
  image.pixels.resize(static_cast<std::size_t>(image.width * image.height));
  for (int y = 0; y < kHeight; ++y) {
    render_row(screen, y, image.pixels.data() + static_cast<std::size_t>(y * image.width), blink_on, cursor_row,
               cursor_col);
  }
  return image;
}

void render_row(const Screen& screen, int y, std::uint32_t* out, bool blink_on, int cursor_row, int cursor_col) {
  if (screen.is_graphics()) {
    std::array<std::uint32_t, 4> colours{pc_colour(screen.background())};
    for (int v = 1; v < 4; ++v) {
      colours[static_cast<std::size_t>(v)] =
          pc_colour(kPalettes[static_cast<std::size_t>(screen.palette())][static_cast<std::size_t>(v - 1)]);
    }
    const std::uint8_t* pixels = screen.pixel_row(y);
    for (int x = 0; x < kWidth; ++x) out[x] = colours[pixels[x]];
    return;
  }
  const auto& font = font8x8();
  const int row = y / kCell + 1;
  const int dy = y % kCell;
  for (int col = 1; col <= screen.columns(); ++col) {
    const TextCell cell = screen.cell(row, col);
    const std::uint32_t fg = pc_colour(cell.foreground());
    const std::uint32_t bg = pc_colour(cell.background());
    const bool hide_glyph = cell.blinking() && !blink_on;
    const bool cursor_here = blink_on && row == cursor_row && col == cursor_col;
    std::uint8_t bits = hide_glyph ? 0 : font[cell.ch][static_cast<std::size_t>(dy)];
    if (cursor_here && dy >= 6) bits = 0xFF;  // the PC's underline cursor
    for (int dx = 0; dx < kCell; ++dx) out[(col - 1) * kCell + dx] = (bits >> (7 - dx)) & 1 ? fg : bg;
  }
}

RgbImage render_message(std::string_view text) {
  std::vector<std::uint8_t> codes;
  for (char32_t ch : utf8_decode(text)) codes.push_back(unicode_to_cp437(ch).value_or('?'));
  RgbImage image;
  image.width = 8 * static_cast<int>(codes.size() + 2);
  image.height = 12;
  image.pixels.assign(static_cast<std::size_t>(image.width * image.height), 0x303030);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const Glyph& glyph = font8x8()[codes[i]];
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        if (glyph[static_cast<std::size_t>(y)] & (0x80 >> x)) {
          image.pixels[static_cast<std::size_t>((y + 2) * image.width + 8 * (static_cast<int>(i) + 1) + x)] = 0xE0E0E0;
        }
      }
    }
  }
  return image;
}

}  // namespace alir
