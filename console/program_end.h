// How a program run ends other than by returning from its entry point. These
// unwind the game to the runner that started it; no game calls exit().
#pragma once

#include <string>

namespace alir {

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

// The player closed the window.
struct SessionClosed {};

// A replay ran out of keys (status 0) or a check of its script failed (90).
struct ReplayStopped {
  int status = 0;
  // The stop is in the event log already: a program that ran another one
  // (the suite and its games) passes the stop of the inner run on.
  bool logged = false;
};

}  // namespace alir
