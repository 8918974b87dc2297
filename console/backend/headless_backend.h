// The replay backend: no window; virtual time runs as fast as the machine
// goes, the keys come from a key script (then, if asked, random keys), and
// the script's checks read the screen. The script keeps its own clock: a
// wait or a gap between typed keys ends at its own deadline, where the
// session stops even inside a long pause (next_due), and the next command
// counts from there; keys and checks take no time; an until counts again
// from the moment its text is seen. run_replay (console/backend/replay.h)
// runs a game on it.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "console/backend.h"
#include "console/backend/key_script.h"
#include "console/png_file.h"
#include "console/random.h"

namespace alir {

struct RandomKeys {
  // What count counts: the keys typed, or the keys the programs read (a key
  // typed into a full buffer is dropped, not read).
  enum class Counting { typed, read };
  long count = 0;
  std::uint64_t seed = 1;
  Counting counting = Counting::typed;
};

// How a script's `png FILE` is written; gives the reason it could not be, or
// an empty string. Kept apart so that a build without the PNG library (the
// web page) can pass none.
using PngWriter = std::function<std::string(const std::string& path, const RgbImage& image)>;

// A script's commands, one at a time; none after the last. Throws
// ScriptError for a line that cannot be read.
using ScriptCommands = std::function<std::optional<ScriptCommand>()>;
// Those of a script in memory, in their order.
ScriptCommands script_commands(std::vector<ScriptCommand> commands);

class HeadlessBackend final : public Backend {
 public:
  HeadlessBackend(ScriptCommands commands, int start_time, RandomKeys random_keys, std::ostream& errors,
                  PngWriter png = write_png);
  HeadlessBackend(KeyScript script, int start_time, RandomKeys random_keys, std::ostream& errors,
                  PngWriter png = write_png);

  void attach(BackendHost& host) override { host_ = &host; }
  std::optional<VirtualMs> next_due() const override;
  void run_until(VirtualMs t) override;
  void present(const Screen&, VirtualMs, bool, int, int) override { ++frames_; }
  void speaker(const SpeakerCommand&) override {}
  int start_time_of_day() const override { return start_time_; }

  // After the program ended: runs what is left of the script that needs no
  // more time (checks, screen files).
  void finish();
  bool check_failed() const { return failed_; }
  // The mistake of a line read as the script played, which ended the run.
  const std::optional<std::string>& script_error() const { return script_error_; }
  // A screen or picture of the script could not be written.
  bool output_failed() const { return output_failed_; }
  long frames_presented() const { return frames_; }

 private:
  // Runs commands until one needs time to pass; gives false when the script
  // (and the random keys) are done.
  bool step(bool program_ended);
  // Takes the next command; a line that cannot be read ends the script.
  void advance();
  void check_failed(const ScriptCommand& command, const std::string& seen);
  bool text_on_screen(const ScriptCommand& command) const;
  void write_failed(const ScriptCommand& command, const std::string& reason);
  void deliver_random_key();
  bool random_keys_done() const;

  ScriptCommands commands_;
  std::optional<ScriptCommand> current_;
  std::optional<std::string> script_error_;
  VirtualMs since_ = 0;                // when the current command's time began
  std::uint64_t checked_version_ = 0;  // the screen an until last looked at
  int start_time_;
  RandomKeys random_keys_;
  long random_typed_ = 0;
  Random random_;
  std::optional<VirtualMs> next_random_at_;
  std::ostream& errors_;
  PngWriter png_;
  BackendHost* host_ = nullptr;
  VirtualMs now_ = 0;
  long frames_ = 0;
  bool failed_ = false;
  bool output_failed_ = false;
};

}  // namespace alir
