#include "suite/menu_screen.h"

#include <algorithm>
#include <cstdlib>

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

bool shows(const ScreenText& text, int row, int col, std::string_view ascii) {
  if (row < 1 || row > static_cast<int>(text.rows.size()) || col < 1) return false;
  const std::u32string& line = text.rows[static_cast<std::size_t>(row - 1)];
  const auto at = static_cast<std::size_t>(col - 1);
  const std::u32string wanted(ascii.begin(), ascii.end());
  return at + wanted.size() <= line.size() && line.compare(at, wanted.size(), wanted) == 0;
}

void write_key_line(Console& console, const KeyLine& line) {
  std::string text;
  for (std::size_t i = 0; i < line.labels.size(); ++i) {
    text += line.labels[i].text;
    if (i + 1 < line.labels.size()) {
      text.resize(static_cast<std::size_t>(line.labels[i + 1].col - line.labels[0].col), ' ');
    }
  }
  write_at(console, line.row, line.labels.front().col, line.colour, text);
}

bool shows(const ScreenText& text, const KeyLine& line) {
  return std::all_of(line.labels.begin(), line.labels.end(),
                     [&](const KeyLabel& label) { return shows(text, line.row, label.col, label.text); });
}

TapKeys keys_on_line(const ScreenText& text, const KeyLine& line, const Tap& tap) {
  if (tap.row != line.row || !shows(text, line)) return {};
  // Left of the first label (the frame) counts as on it.
  const KeyLabel* on = &line.labels.front();
  for (const KeyLabel& label : line.labels) {
    if (label.col <= tap.col) on = &label;
  }
  if (!on->key) return {};
  return {*on->key};
}

TapKeys list_tap(const ScreenText& text, int first, int last, const Tap& tap, KeyStroke choose) {
  if (tap.row < first || tap.row > last) return {};
  std::optional<int> marked;
  for (int row = first; row <= last; ++row) {
    if (shows(text, row, 3, ">")) marked = row;
  }
  if (!marked) return {};
  const KeyStroke arrow{0, tap.row > *marked ? keys::kScanDown : keys::kScanUp};
  TapKeys keys(static_cast<std::size_t>(std::abs(tap.row - *marked)), arrow);
  if (tap.at_once || tap.row == *marked) keys.push_back(choose);
  return keys;
}

}  // namespace alir::menu_screen
