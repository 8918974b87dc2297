// The session a program's console runs on, for the mains (and the test
// support) only: they set up what the session keeps for all its programs
// and who listens to it. Games, the frame and the menu have their console
// alone; the build keeps them from including this header.
#pragma once

#include "console/console.h"

namespace alir {

class MainAccess {
 public:
  static Session& session(Console& console) { return console.session_; }
};

}  // namespace alir
