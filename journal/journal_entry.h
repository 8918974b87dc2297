// One game session of a player as the journal keeps it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace alir {

// How a session ended. A game that shows a results screen and then starts a
// new round ends the first round normally.
enum class SessionEnd {
  normal,       // the results or end screen was reached, or the game's own way out
  escape,       // ESC
  error,        // a stop on an error (error_code)
  interrupted,  // the window was closed, or a replay stopped, in the middle
};

std::string_view session_end_name(SessionEnd end);  // "normal", "esc", "error", "interrupted"
std::optional<SessionEnd> session_end_named(std::string_view name);

struct JournalEntry {
  std::string player;
  std::string game;     // the program's name: char_spot, ..., letter_pair
  std::string started;  // local time, "YYYY-MM-DD HH:MM:SS"
  std::string ended;
  std::optional<int> level;
  int right = 0;
  int asked = 0;
  std::optional<int> score;
  SessionEnd end = SessionEnd::normal;
  std::optional<int> error_code;
  bool operator==(const JournalEntry&) const = default;
};

// The player who keeps nothing.
inline constexpr std::string_view kGuest = "INVITE";

}  // namespace alir
