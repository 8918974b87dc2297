// A console on the replay backend with time enough to run, for drawing
// tests that call the game's pieces directly.
#pragma once

#include <sstream>

#include "console/backend/headless_backend.h"
#include "console/backend/key_script.h"
#include "console/console.h"

namespace alir::testing {

struct TestConsole {
  explicit TestConsole(int start_time = 0)
      : backend(parse_key_script("wait 10000000"), start_time, RandomKeys{}, errors),
        session(backend),
        console(session) {}
  std::ostringstream errors;
  HeadlessBackend backend;
  Session session;
  Console console;
};

// The screen of a turn before its drawing: colour 2 all over.
inline void cover_screen(Console& console) {
  console.graphics_mode();
  console.set_background(7);
  console.select_palette(1);
  console.fill_box(0, 0, 320, 240, 2);
}

}  // namespace alir::testing
