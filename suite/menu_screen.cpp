#include "suite/menu_screen.h"

#include "console/cp437.h"
#include "lists/motlst_records.h"

namespace alir::menu_screen {

void page(Console& console, std::string_view title) {
  console.graphics_mode();
  console.select_palette(3);
  console.draw_box(1, 5, 315, 195, kFrame);
  write_at(console, 1, 8, kBright, title);
}

void write_at(Console& console, int row, int col, int colour, std::string_view text) {
  console.set_colour(colour);
  console.write_at(row, col, text);
}

std::string padded(std::string_view text) {
  std::string line(text.substr(0, kWidth));
  line.resize(kWidth, ' ');
  return line;
}

std::string screen_bytes(std::string_view text) {
  std::string out;
  for (char32_t ch : utf8_decode(text)) {
    if (const auto code = unicode_to_cp437(ch)) {
      out += static_cast<char>(*code);
    } else if (const std::string plain = motlst::plain_letters(ch); !plain.empty()) {
      out += plain;
    } else {
      out += ch == U'\u2019' ? '\'' : '?';
    }
  }
  return out;
}

std::optional<std::uint8_t> key_unless_idle(Console& console, int idle_ms) {
  if (idle_ms > 0 && !console.key_waiting()) {
    console.pause_until_key(idle_ms);
    if (!console.key_waiting()) return std::nullopt;
  }
  return console.wait_key();
}

}  // namespace alir::menu_screen
