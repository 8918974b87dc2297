// The replay backend: no window; virtual time runs as fast as the machine
// goes, the keys come from a key script (then, if asked, random keys), and
// the script's checks read the screen.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "console/backend.h"
#include "console/backend/key_script.h"
#include "console/png_file.h"
#include "console/random.h"
#include "console/run_game.h"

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

class HeadlessBackend final : public Backend {
 public:
  HeadlessBackend(KeyScript script, int start_time, RandomKeys random_keys, std::ostream& errors,
                  PngWriter png = write_png);

  void attach(BackendHost& host) override { host_ = &host; }
  void run_until(VirtualMs t) override;
  void present(const Screen&, VirtualMs, bool, int, int) override { ++frames_; }
  void speaker(const SpeakerCommand&) override {}
  int start_time_of_day() const override { return start_time_; }

  // After the program ended: runs what is left of the script that needs no
  // more time (checks, screen files) and gives 90 if a check failed, else 0.
  int finish();
  // The exit status of the replay of a game that ended so: the program's own
  // code; 0 when the keys ran out first or it handed over to another
  // program; 90 when a check of the script failed; 2 instead of 0 when a
  // screen or picture of the script could not be written.
  int exit_status(const GameOutcome& outcome);
  long frames_presented() const { return frames_; }

 private:
  // Runs commands until one needs time to pass; gives false when the script
  // (and the random keys) are done.
  bool step(bool program_ended);
  void check_failed(const ScriptCommand& command, const std::string& seen);
  bool text_on_screen(const ScriptCommand& command) const;
  void write_failed(const ScriptCommand& command, const std::string& reason);
  void deliver_random_key();
  bool random_keys_done() const;

  KeyScript script_;
  std::size_t next_ = 0;
  VirtualMs since_ = 0;                // when the current command began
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
