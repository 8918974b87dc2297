#include "games/phrase_rebuild/group_entry.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace alir::phrase {
namespace {

// The text a key gives: its character, or code 0 and the scan code.
std::string key_text(const KeyStroke& key) {
  if (key.extended()) return std::string{'\0', static_cast<char>(key.scan)};
  return std::string(1, static_cast<char>(key.code));
}

// The time under "Temps", and what the last showing left on screen.
class TimeShown {
 public:
  void show(Console& console, int time_count) {
    console.move_cursor(23, 2);
    console.write_number(shown_time(time_count));
    console.write_line("");
    value_ = shown_time(time_count);
    screen_ = console.screen_version();
  }
  // The poll_key() of a checked pass. A pass without a key only counts and
  // shows the time: while that shows nothing new, such passes run as one
  // key wait, each counted here as the loop would count it.
  std::optional<KeyStroke> poll(Console& console, int& time_count) const {
    const int same = 20 * (value_ + 1) - 1 - time_count;  // passes that show the same time
    const bool as_shown = value_ == shown_time(time_count) && screen_ == console.screen_version();
    if (!as_shown) return console.poll_key();
    return console.poll_key_counting(same, [&time_count] { ++time_count; });
  }

 private:
  int value_ = -1;
  std::uint64_t screen_ = 0;
};

}  // namespace

std::string enter_group(Console& console, int length, int& time_count) {
  const int last = length + 1;  // only ends the entry
  std::vector<std::string> positions(static_cast<std::size_t>(last) + 1);
  bool enter_seen = false;
  TimeShown time_shown;
  for (int p = 1; p <= last; ++p) {
    if (const auto first = console.poll_key()) {
      positions[static_cast<std::size_t>(p)] = key_text(*first);
      continue;
    }
    while (positions[static_cast<std::size_t>(p)].empty() && !enter_seen) {
      const auto key = time_shown.poll(console, time_count);
      const std::string text = key ? key_text(*key) : std::string();
      if (text == "\x1b") console.end_program(GameEnd::escape);
      if (text == "\r") enter_seen = true;
      ++time_count;
      time_shown.show(console, time_count);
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
