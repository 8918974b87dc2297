// The screen model: one framebuffer, either a grid of text cells (40 or 80
// columns by 25 rows) or 320x200 pixels of values 0-3 with a 40x25 text grid.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace alir {

enum class ScreenMode { text40, text80, graphics };

inline constexpr int kRows = 25;
inline constexpr int kWidth = 320;
inline constexpr int kHeight = 200;
inline constexpr int kCell = 8;

// A text-mode cell: a code page 437 character and its attribute
// (foreground 0-15 in bits 0-3, background 0-7 in bits 4-6, blink in bit 7).
struct TextCell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;

  int foreground() const { return attr & 0x0f; }
  int background() const { return (attr >> 4) & 0x07; }
  bool blinking() const { return (attr & 0x80) != 0; }
  friend bool operator==(const TextCell&, const TextCell&) = default;
};

inline std::uint8_t make_attr(int fg, int bg) {
  // fg 16-31 is fg - 16 blinking, as the PC's text attribute has it.
  const int blink = (fg & 0x10) ? 0x80 : 0;
  return static_cast<std::uint8_t>((fg & 0x0f) | ((bg & 0x07) << 4) | blink);
}

class Screen {
 public:
  Screen();

  ScreenMode mode() const { return mode_; }
  bool is_graphics() const { return mode_ == ScreenMode::graphics; }
  int columns() const { return mode_ == ScreenMode::text80 ? 80 : 40; }

  // Enters a mode with every cell blank in attr (text) or every pixel 0.
  void set_mode(ScreenMode mode, std::uint8_t attr = 0x07);
  void clear(std::uint8_t attr);

  // Text modes; row and col from 1.
  TextCell cell(int row, int col) const;
  void set_cell(int row, int col, TextCell cell);

  // Graphics mode; writes outside the screen are clipped.
  std::uint8_t pixel(int x, int y) const;
  void set_pixel(int x, int y, std::uint8_t value);
  void xor_pixel(int x, int y, std::uint8_t value);
  int palette() const { return palette_; }
  void set_palette(int p);
  int background() const { return background_; }
  void set_background(int colour);

  // A character in text cell (row, col): its glyph in colour, every other
  // pixel of the cell 0 (graphics), or the cell with attr (text modes).
  void put_char(int row, int col, std::uint8_t ch, std::uint8_t colour_or_attr);
  // Moves everything up one text row; the bottom row becomes blank.
  void scroll_up(std::uint8_t attr);

  // Whether pixel row y (0 to kHeight - 1) shows the same on both screens:
  // the same mode and colours, and the same cells or pixels there.
  bool same_row(const Screen& other, int y) const;
  // Graphics mode: the kWidth pixels of row y.
  const std::uint8_t* pixel_row(int y) const { return pixels_.data() + static_cast<std::size_t>(y * kWidth); }

  // Grows with every change that alters what is shown.
  std::uint64_t version() const { return version_; }
  bool has_blinking_cells() const;

 private:
  void touch() { ++version_; }

  ScreenMode mode_ = ScreenMode::text80;
  std::vector<TextCell> cells_;
  std::vector<std::uint8_t> pixels_;
  int palette_ = 1;
  int background_ = 0;
  std::uint64_t version_ = 1;
};

}  // namespace alir
