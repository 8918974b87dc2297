// Plays a game on a console and says how it ended.
#pragma once

#include <functional>
#include <string>

#include "console/console.h"

namespace alir {

using GameEntry = std::function<int(Console&)>;

struct GameOutcome {
  enum class Kind {
    exited,          // the game ended with code (error holds the message of a stop on an error)
    chained,         // chain_program(program)
    closed,          // the window was closed
    replay_stopped,  // the key script ran out (code 0) or a check failed (code 90)
  };
  Kind kind = Kind::exited;
  int code = 0;
  std::string error;
  std::string program;
};

GameOutcome run_game(Console& console, const GameEntry& game);

}  // namespace alir
