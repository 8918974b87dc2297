// How a run ends other than by returning from its entry point, and how its
// runner tells the end. These unwind the game; no game calls exit().
//
// A program's end (ProgramEnded, ProgramChained) is caught by the game runner
// (run_game), which hands the session to whoever started the program: the
// suite goes on with its menu. The end of the session (SessionEnded) is
// caught only by a program's main: nothing is left to run on it.
#pragma once

#include <functional>
#include <string>

namespace alir {

class Console;

// A program's entry point: it plays on the console it is given and returns
// its exit code (or ends through the console).
using GameEntry = std::function<int(Console&)>;

// end_program, or a stop on an error (the word list missing or short).
struct ProgramEnded {
  int code = 0;
  // A stop on an error: the message is also printed on standard error, and a
  // window keeps the last screen up until a key.
  std::string error;
};

// chain_program: the named program takes this one's place.
struct ProgramChained {
  std::string name;
};

struct SessionEnded {
  enum class Why {
    window_closed,  // the player closed the window
    script_done,    // a replay's key script (and its random keys) ran out
    check_failed,   // a check of a replay's key script failed
    script_error,   // a line of a replay's key script, read as it played, could not be
  };
  Why why = Why::window_closed;
};

// How a program ended, as its runner tells it.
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

}  // namespace alir
