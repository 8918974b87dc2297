#include "console/run_game.h"

namespace alir {

GameOutcome run_game(Session& session, const GameEntry& game) {
  GameOutcome outcome;
  {
    Console console(session);
    try {
      outcome.code = game(console);
    } catch (const ProgramEnded& end) {
      outcome.code = end.code;
      outcome.error = end.error;
    } catch (const ProgramChained& chain) {
      outcome.kind = GameOutcome::Kind::chained;
      outcome.program = chain.name;
      return outcome;
    }
  }
  session.log_event("exit " + std::to_string(outcome.code));
  return outcome;
}

}  // namespace alir
