#include "console/backend/replay.h"

#include <iostream>

namespace alir {
namespace {

// Compares the origin a script was recorded in with the replay's, once: at
// the first key, when the recording wrote its header, or at the end of a run
// that had none.
class OriginCheck final : public KeyRecorder {
 public:
  OriginCheck(const Session& session, ScriptOrigin recorded, ProgramBuild program, std::ostream& errors)
      : session_(session), recorded_(std::move(recorded)), program_(std::move(program)), errors_(errors) {}
  void record(VirtualMs, KeyStroke) override { check(); }
  void check() {
    if (done_) return;
    done_ = true;
    for (const std::string& line : origin_differences(recorded_, run_origin(session_, program_))) {
      errors_ << "replay: warning: " << line << "\n";
    }
  }

 private:
  const Session& session_;
  ScriptOrigin recorded_;
  ProgramBuild program_;
  std::ostream& errors_;
  bool done_ = false;
};

// The one runner of both kinds of script.
ReplayResult replay(const GameEntry& game, std::optional<int> start_time, ScriptOrigin recorded,
                    ScriptCommands commands, const ReplayOptions& options) {
  std::ostream& errors = options.errors ? *options.errors : std::cerr;
  const int start = options.start_time.value_or(start_time.value_or(kReplayStartTime));
  HeadlessBackend backend(std::move(commands), start, options.random_keys, errors, options.png);
  Session session(backend, options.log);
  std::optional<OriginCheck> origin;
  if (options.program && recorded != ScriptOrigin{}) {
    origin.emplace(session, std::move(recorded), *options.program, errors);
    session.set_key_recorder(&*origin);
  }
  ReplayResult result;
  try {
    result.outcome = run_game(session, game);
    if (!result.outcome->error.empty()) errors << result.outcome->error << "\n";
    backend.finish();
    if (result.outcome->kind == GameOutcome::Kind::exited) result.status = result.outcome->code;
  } catch (const SessionEnded& end) {
    if (end.why == SessionEnded::Why::script_done) session.log_event("stop");
  }
  if (origin) origin->check();
  if (backend.check_failed()) {
    result.status = kExitCheckFailed;
  } else if (backend.script_error()) {
    result.status = kExitUsage;
    result.script_error = backend.script_error();
  } else if (result.status == kExitOk && backend.output_failed()) {
    result.status = kExitFileError;
  }
  result.screen = session.screen();
  result.end = session.now();
  result.frames = backend.frames_presented();
  result.keys_read = session.keys_read();
  return result;
}

}  // namespace

ReplayResult run_replay(const GameEntry& game, KeyScript script, const ReplayOptions& options) {
  const std::optional<int> start_time = script.start_time;
  ScriptOrigin origin = std::move(script.origin);
  return replay(game, start_time, std::move(origin), script_commands(std::move(script.commands)), options);
}

ReplayResult run_replay(const GameEntry& game, KeyScriptReader& script, const ReplayOptions& options) {
  return replay(
      game, script.start_time(), script.origin(), [&script] { return script.next(); }, options);
}

}  // namespace alir
