#include "games/phrase_rebuild/group_entry.h"

#include <vector>

namespace alir::phrase {
namespace {

// The text a key gives: its character, or code 0 and the scan code.
std::string key_text(const KeyStroke& key) {
  if (key.extended()) return std::string{'\0', static_cast<char>(key.scan)};
  return std::string(1, static_cast<char>(key.code));
}

void show_time(Console& console, int time_count) {
  console.move_cursor(23, 2);
  console.write_number(shown_time(time_count));
  console.write_line("");
}

}  // namespace

std::string enter_group(Console& console, int length, int& time_count) {
  const int last = length + 1;  // only ends the entry
  std::vector<std::string> positions(static_cast<std::size_t>(last) + 1);
  bool enter_seen = false;
  for (int p = 1; p <= last; ++p) {
    if (const auto first = console.poll_key()) {
      positions[static_cast<std::size_t>(p)] = key_text(*first);
      continue;
    }
    while (positions[static_cast<std::size_t>(p)].empty() && !enter_seen) {
      const auto key = console.poll_key();
      const std::string text = key ? key_text(*key) : std::string();
      if (text == "\x1b") console.end_program(GameEnd::escape);
      if (text == "\r") enter_seen = true;
      ++time_count;
      show_time(console, time_count);
      if (text == "\b") {
        // The Backspace itself fills nothing.
        if (p > 1) {
          --p;
          positions[static_cast<std::size_t>(p)].clear();
          console.move_cursor(kEntryRow, kEntryBase + p);
          console.write_line(" ");
        } else {
          console.move_cursor(kEntryRow, kEntryBase + 1);
          console.write_line(".");
        }
        continue;
      }
      if (!key) continue;
      positions[static_cast<std::size_t>(p)] = text;
      console.move_cursor(kEntryRow, kEntryBase + p);
      console.write_line(text);
    }
  }
  std::string entry;
  for (int p = 1; p <= length; ++p) entry += positions[static_cast<std::size_t>(p)];
  return entry;
}

}  // namespace alir::phrase
