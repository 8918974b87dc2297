// Plays a game on a console of its own on the session, and says how the
// program ended. The end of the session (SessionEnded) passes through: only
// a program's main catches it.
#pragma once

#include <functional>
#include <string>

#include "console/console.h"

namespace alir {

using GameEntry = std::function<int(Console&)>;

struct GameOutcome {
  enum class Kind {
    exited,   // the game ended with code (error holds the message of a stop on an error)
    chained,  // chain_program(program)
  };
  Kind kind = Kind::exited;
  int code = 0;
  std::string error;
  std::string program;
};

GameOutcome run_game(Session& session, const GameEntry& game);

}  // namespace alir
