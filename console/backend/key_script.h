// Key scripts: the keys of a session with their times, and checks of the
// screen, one command a line (see the README for the commands).
#pragma once

#include <deque>
#include <istream>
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

// Where a recording was made, as its header says: the program and its
// build, and the lists it read, each "sha256:" and the file's digest, or
// "none" when there was no file to read. A field the script does not give is
// empty.
struct ScriptOrigin {
  std::string program;
  std::string version;
  std::string word_list;  // MOTLST
  std::string sentences;  // PHRASES
  bool operator==(const ScriptOrigin&) const = default;
};

struct KeyScript {
  std::optional<int> start_time;  // seconds since midnight
  ScriptOrigin origin;
  std::vector<ScriptCommand> commands;
};

struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A key script read a line at a time as it is played, so that a script of
// any length holds no more than the commands of one line. The header (where
// the script was recorded, its time of day) is what comes before the first
// command: it is read on construction.
class KeyScriptReader {
 public:
  // Throws ScriptError naming the line of a mistake in the header.
  explicit KeyScriptReader(std::istream& in);
  KeyScriptReader(const KeyScriptReader&) = delete;
  KeyScriptReader& operator=(const KeyScriptReader&) = delete;

  const std::optional<int>& start_time() const { return start_time_; }
  const ScriptOrigin& origin() const { return origin_; }
  // The next command; none after the last. Throws ScriptError naming the
  // line of a mistake.
  std::optional<ScriptCommand> next();

 private:
  bool read_line();
  void parse_line(std::string_view line);
  // The lines that may still give the header: no command before them.
  bool in_header() const { return !any_command_ && !start_time_; }

  std::istream& in_;
  std::string line_;
  int number_ = 0;
  bool any_command_ = false;
  std::optional<int> start_time_;
  ScriptOrigin origin_;
  std::deque<ScriptCommand> pending_;  // the rest of the last line's
};

// A whole script in memory. Throws ScriptError naming the line of the first
// mistake.
KeyScript parse_key_script(std::string_view text);

// "HH:MM:SS" as seconds since midnight.
std::optional<int> parse_time_of_day(std::string_view text);
std::string format_time_of_day(int seconds);

// A session written as a key script line by line, as it goes, so that what
// has been written at any moment replays to that moment: the keys with their
// times, and the time that passes between them.
class KeyScriptWriter {
 public:
  explicit KeyScriptWriter(int start_time) : start_time_(start_time) {}
  // The first lines: where the recording is made, as comments that begin
  // with "#@ " (other readers skip them), then the time of day at the start.
  std::string header(const ScriptOrigin& origin) const;
  // A key at virtual time at (never before the last one).
  std::string key(VirtualMs at, KeyStroke key);
  // The time that passed up to t, as a wait; empty when none did.
  std::string time_to(VirtualMs t);
  // The last line, for a session that ended at t: one more ms lets a
  // program that ended at t end in the replay too.
  std::string end(VirtualMs t);
  VirtualMs written_to() const { return written_to_; }

 private:
  int start_time_;
  VirtualMs written_to_ = 0;
};

}  // namespace alir
