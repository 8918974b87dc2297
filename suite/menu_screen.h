// The drawing the menu's pages share: the graphics screen in palette 3
// with a frame, a title on the frame, texts in the menu's three colours,
// the lines that name keys; and what a tap on them types.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/key.h"
#include "console/screen_text.h"

namespace alir::menu_screen {

// Pixel values of palette 3: cyan, magenta, white.
inline constexpr int kText = 1;
inline constexpr int kFrame = 2;
inline constexpr int kBright = 3;
inline constexpr int kWidth = 36;  // the text columns inside the frame, from column 3

// A fresh page: graphics, palette 3, the frame, the title on its top edge.
void page(Console& console, std::string_view title);
void write_at(Console& console, int row, int col, int colour, std::string_view text);
// The text cut or filled with blanks to the frame's width.
std::string padded(std::string_view text);
// The screen's bytes for UTF-8 text: the characters of code page 437, the
// others without their accent (œ to oe).
std::string screen_bytes(std::string_view text);
// The next key's code, or none when idle_ms of the virtual clock pass
// without one (a key always comes when idle_ms is 0).
std::optional<std::uint8_t> key_unless_idle(Console& console, int idle_ms);

// Whether the screen shows ascii at row, col (from 1).
bool shows(const ScreenText& text, int row, int col, std::string_view ascii);

// A tap on a page's picture, on the text cell row, col (from 1).
struct Tap {
  int row = 0;
  int col = 0;
  // A tap on a line of a list chooses it at once (lines tall enough for a
  // finger); else a first tap marks it, and a tap on the marked line
  // chooses it.
  bool at_once = false;
};
// The keys a tap types, as if typed; none for a tap on nothing.
using TapKeys = std::vector<KeyStroke>;

// A key a page names: its text drawn from its column on.
struct KeyLabel {
  int col = 0;
  std::optional<KeyStroke> key;  // none for a label of several keys ("CHIFFRE")
  std::string_view text;
};
// A line of labels, each up to the next one's column.
struct KeyLine {
  int row = 0;
  int colour = kText;
  std::span<const KeyLabel> labels;
};
void write_key_line(Console& console, const KeyLine& line);
// Whether the screen shows the line as drawn.
bool shows(const ScreenText& text, const KeyLine& line);
// The key of the label a tap on the line falls on, when the screen shows
// the line.
TapKeys keys_on_line(const ScreenText& text, const KeyLine& line, const Tap& tap);

// A tap on row tap.row of a list whose lines stand on rows first to last,
// the chosen one marked by ">" in column 3: the arrows move the mark there,
// then choose (at once, or on the marked line) chooses it.
TapKeys list_tap(const ScreenText& text, int first, int last, const Tap& tap, KeyStroke choose);

}  // namespace alir::menu_screen
