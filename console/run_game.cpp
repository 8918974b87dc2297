#include "console/run_game.h"

namespace alir {

GameOutcome run_game(Console& console, const GameEntry& game) {
  GameOutcome outcome;
  try {
    outcome.code = game(console);
  } catch (const ProgramEnded& end) {
    outcome.code = end.code;
    outcome.error = end.error;
  } catch (const ProgramChained& chain) {
    outcome.kind = GameOutcome::Kind::chained;
    outcome.program = chain.name;
    return outcome;
  } catch (const SessionClosed&) {
    outcome.kind = GameOutcome::Kind::closed;
    return outcome;
  } catch (const ReplayStopped& stop) {
    outcome.kind = GameOutcome::Kind::replay_stopped;
    outcome.code = stop.status;
    if (stop.status == 0 && !stop.logged) console.log_event("stop");
    return outcome;
  }
  console.log_event("exit " + std::to_string(outcome.code));
  return outcome;
}

}  // namespace alir
