// The drawing the menu's pages share: the graphics screen in palette 3
// with a frame, a title on the frame, texts in the menu's three colours.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"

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

}  // namespace alir::menu_screen
