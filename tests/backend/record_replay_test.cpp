// A session typed into a window and recorded replays to the same screen.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <thread>

#include "console/backend/key_script.h"
#include "console/backend/replay.h"
#include "console/backend/sdl_backend.h"
#include "console/console.h"
#include "console/run_game.h"
#include "console/screen_text.h"

namespace alir {
namespace {

// Shows each key with the number of polling passes it waited for, so that
// the screen depends on when every key came.
int echo_game(Console& console) {
  console.graphics_mode();
  int passes = 0;
  for (int row = 1; row <= 8;) {
    ++passes;
    if (auto key = console.poll_key()) {
      console.move_cursor(row++, 1);
      console.write_text(std::to_string(key->code) + " after " + std::to_string(passes));
      passes = 0;
      console.pause_ms(7);
    }
  }
  return 0;
}

class TypedKeys final : public KeyRecorder {
 public:
  void record(VirtualMs at, KeyStroke key) override { keys.emplace_back(at, key); }
  std::vector<std::pair<VirtualMs, KeyStroke>> keys;
};

TEST(RecordReplayTest, ARecordedWindowSessionReplaysToTheSameScreen) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string recorded;
  std::string shown;
  {
    SdlBackend backend(WindowOptions{"record", false, 1, true, false});
    Session session(backend);
    TypedKeys typed;
    session.set_key_recorder(&typed);
    std::thread typist([] {
      for (const char* text : {"a", "b", "c", "d", "e", "f", "g", "h"}) {
        std::this_thread::sleep_for(std::chrono::milliseconds(37));
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        SDL_strlcpy(event.text.text, text, sizeof event.text.text);
        SDL_PushEvent(&event);
      }
    });
    const GameOutcome outcome = run_game(session, echo_game);
    typist.join();
    ASSERT_EQ(outcome.kind, GameOutcome::Kind::exited);
    recorded = write_key_script(backend.start_time_of_day(), typed.keys, session.now());
    shown = screen_as_text(session.screen());
  }
  std::ostringstream errors;
  ReplayOptions options;
  options.errors = &errors;
  const ReplayResult result = run_replay(echo_game, parse_key_script(recorded), options);
  EXPECT_TRUE(result.outcome) << recorded;
  EXPECT_EQ(screen_as_text(result.screen), shown) << recorded;
}

}  // namespace
}  // namespace alir
