// Key scripts: the keys of a session with their times, and checks of the
// screen, one command a line (see the README for the commands).
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/backend.h"
#include "console/key.h"
#include "console/screen.h"

namespace alir {

struct ScriptCommand {
  enum class Kind {
    key,
    wait,
    until_text,
    until_exit,
    expect_text,
    expect_not_text,
    expect_mode,
    write_screen,
    write_png
  };
  Kind kind = Kind::wait;
  int line = 0;
  KeyStroke key;        // key
  VirtualMs ms = 0;     // wait; the limit of until
  std::u32string text;  // until and expect
  int row = 0;          // 0: anywhere on the screen
  int col = 0;
  ScreenMode mode = ScreenMode::text80;
  std::string file;
};

struct KeyScript {
  std::optional<int> start_time;  // seconds since midnight
  std::vector<ScriptCommand> commands;
};

struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws ScriptError naming the line of the first mistake.
KeyScript parse_key_script(std::string_view text);

// "HH:MM:SS" as seconds since midnight.
std::optional<int> parse_time_of_day(std::string_view text);
std::string format_time_of_day(int seconds);

// A recorded session as a key script that replays to the same result: the
// keys with their times, then the time to the session's end.
std::string write_key_script(int start_time, const std::vector<std::pair<VirtualMs, KeyStroke>>& keys, VirtualMs end);

}  // namespace alir
