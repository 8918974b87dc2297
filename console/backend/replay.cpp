#include "console/backend/replay.h"

#include <iostream>

namespace alir {

ReplayResult run_replay(const GameEntry& game, KeyScript script, const ReplayOptions& options) {
  std::ostream& errors = options.errors ? *options.errors : std::cerr;
  const int start = options.start_time.value_or(script.start_time.value_or(kReplayStartTime));
  HeadlessBackend backend(std::move(script), start, options.random_keys, errors, options.png);
  Session session(backend, options.log);
  ReplayResult result;
  try {
    result.outcome = run_game(session, game);
    if (!result.outcome->error.empty()) errors << result.outcome->error << "\n";
    backend.finish();
    if (result.outcome->kind == GameOutcome::Kind::exited) result.status = result.outcome->code;
  } catch (const SessionEnded& end) {
    if (end.why == SessionEnded::Why::script_done) session.log_event("stop");
  }
  if (backend.check_failed()) {
    result.status = kExitCheckFailed;
  } else if (result.status == kExitOk && backend.output_failed()) {
    result.status = kExitFileError;
  }
  result.screen = session.screen();
  result.end = session.now();
  result.frames = backend.frames_presented();
  result.keys_read = session.keys_read();
  return result;
}

}  // namespace alir
