#include "console/screen_text.h"

#include <unordered_map>

#include "console/cp437.h"
#include "console/font.h"

namespace alir {
namespace {

constexpr char32_t kOtherDrawing = U'\u00A4';
constexpr char kHex[] = "0123456789ABCDEF";

// Glyph bits to character; the first code with a shape wins, printable
// ASCII before the rest, so that a letter reads as itself.
const std::unordered_map<std::uint64_t, std::uint8_t>& glyph_codes() {
  static const auto table = [] {
    std::unordered_map<std::uint64_t, std::uint8_t> t;
    auto add = [&](int code) {
      std::uint64_t bits = 0;
      for (auto row : font8x8()[static_cast<std::size_t>(code)]) bits = (bits << 8) | row;
      t.emplace(bits, static_cast<std::uint8_t>(code));
    };
    for (int code = 32; code < 127; ++code) add(code);
    for (int code = 127; code < 256; ++code) add(code);
    for (int code = 1; code < 32; ++code) add(code);
    return t;
  }();
  return table;
}

void read_graphics_cell(const Screen& screen, int row, int col, char32_t& ch, char& colour) {
  const int x0 = (col - 1) * kCell;
  const int y0 = (row - 1) * kCell;
  std::uint8_t ink = 0;
  bool one_colour = true;
  std::uint64_t bits = 0;
  int counts[4] = {0, 0, 0, 0};
  for (int dy = 0; dy < kCell; ++dy) {
    for (int dx = 0; dx < kCell; ++dx) {
      const std::uint8_t p = screen.pixel(x0 + dx, y0 + dy);
      ++counts[p];
      bits <<= 1;
      if (p != 0) {
        bits |= 1;
        if (ink != 0 && ink != p) one_colour = false;
        ink = p;
      }
    }
  }
  if (bits == 0) {
    ch = U' ';
    colour = '.';
    return;
  }
  const auto& codes = glyph_codes();
  const auto it = codes.find(bits);
  if (one_colour && it != codes.end()) {
    ch = cp437_to_unicode(it->second);
    colour = kHex[ink];
    return;
  }
  ch = kOtherDrawing;
  int most = 1;
  for (int p = 2; p < 4; ++p) {
    if (counts[p] > counts[most]) most = p;
  }
  colour = kHex[most];
}

}  // namespace

ScreenText read_screen(const Screen& screen) {
  ScreenText out;
  const int columns = screen.columns();
  for (int row = 1; row <= kRows; ++row) {
    std::u32string chars;
    std::string colours;
    for (int col = 1; col <= columns; ++col) {
      char32_t ch = U' ';
      char colour = '.';
      if (screen.is_graphics()) {
        read_graphics_cell(screen, row, col, ch, colour);
      } else {
        const TextCell cell = screen.cell(row, col);
        ch = cp437_to_unicode(cell.ch);
        const bool blank = cell.ch == ' ' || cell.ch == 0 || cell.ch == 255;
        colour = blank ? '.' : kHex[cell.foreground()];
      }
      chars += ch;
      colours += colour;
    }
    out.rows.push_back(std::move(chars));
    out.colours.push_back(std::move(colours));
  }
  return out;
}

std::string screen_as_text(const Screen& screen) {
  const ScreenText text = read_screen(screen);
  std::string out;
  for (const auto& row : text.rows) {
    for (char32_t ch : row) out += utf8_encode(ch);
    out += '\n';
  }
  out += '\n';
  for (const auto& row : text.colours) out += row + '\n';
  return out;
}

}  // namespace alir
