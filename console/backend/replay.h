// A replay: a game run on the virtual clock with the keys of a key script,
// as --replay does. One runner for the programs, the tests and the web page.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "console/backend/headless_backend.h"
#include "console/backend/key_script.h"
#include "console/backend/script_origin.h"
#include "console/event_log.h"
#include "console/exit_status.h"
#include "console/run_game.h"
#include "console/screen.h"

namespace alir {

inline constexpr int kReplayStartTime = 12 * 3600;  // the time of day of a script that names none

struct ReplayOptions {
  std::optional<int> start_time;  // seconds since midnight; takes the place of the script's
  RandomKeys random_keys;
  EventLog* log = nullptr;
  // Failed checks, files that cannot be written and a game's stop on an
  // error are reported here.
  std::ostream* errors = nullptr;  // none: standard error
  // How the script's png commands are written; none: they cannot be (the web
  // page has no PNG library).
  PngWriter png;
  // The program replaying: a script recorded by another program or build,
  // or with other lists, is said on errors, and replays all the same.
  std::optional<ProgramBuild> program;
};

struct ReplayResult {
  // As the program's exit status: the game's own code; 0 when the script ran
  // out first or the game handed over to another program; kExitCheckFailed
  // when a check failed; kExitUsage for a line of the script that cannot be
  // parsed; kExitFileError for a lost screen or picture.
  int status = 0;
  std::optional<GameOutcome> outcome;  // none: the script ended the run first
  Screen screen;                       // the screen at the end
  VirtualMs end = 0;                   // the virtual time at the end
  long frames = 0;                     // the frames presented
  long keys_read = 0;                  // the keys the programs took from the buffer
  // The mistake of that line ("line N: ..."), where the run stopped.
  std::optional<std::string> script_error;
};

ReplayResult run_replay(const GameEntry& game, KeyScript script, const ReplayOptions& options = {});
// The script read as it plays (--replay): a mistake is found when its line
// is reached.
ReplayResult run_replay(const GameEntry& game, KeyScriptReader& script, const ReplayOptions& options = {});

}  // namespace alir
