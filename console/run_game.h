// Plays a game on a console of its own on the session, and says how the
// program ended. The end of the session (SessionEnded) passes through: only
// a program's main catches it.
#pragma once

#include "console/console.h"

namespace alir {

GameOutcome run_game(Session& session, const GameEntry& game);

}  // namespace alir
