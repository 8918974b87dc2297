// The drill frame's pieces run on their own in a replay.
#include "frame/drill_frame.h"

#include <gtest/gtest.h>

#include "tests/support/replay_harness.h"

namespace alir {
namespace {

using testing::replay;

// A key typed ahead still lets the pause run its first millisecond, so what
// was drawn just before is shown; the key is then thrown away.
TEST(DrillFrame, PauseOrKeyWaitsOneMillisecondEvenWithAKeyWaiting) {
  VirtualMs paused = -1;
  bool key_left = true;
  const auto game = [&](Console& console) {
    console.graphics_mode();
    while (!console.key_waiting()) console.pause_ms(1);
    const VirtualMs before = console.now();
    pause_or_key(console, 1500);
    paused = console.now() - before;
    key_left = console.key_waiting();
    return 0;
  };
  const auto run = replay(game, "key \"a\" \"b\"\nwait 3000\n");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_GE(paused, 1);
  EXPECT_LT(paused, 1500);
  EXPECT_FALSE(key_left);
}

}  // namespace
}  // namespace alir
