// A session typed into a window and recorded, as --record does, replays to
// the same screen.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "app/key_recording.h"
#include "console/backend/headless_backend.h"
#include "console/backend/key_script.h"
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

TEST(RecordReplayTest, ARecordedWindowSessionReplaysToTheSameScreen) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  // A name of this run's own: test runs of other build folders share the folder.
  const std::string path =
      (std::filesystem::temp_directory_path() / ("alir-record-replay-test-" + std::to_string(::getpid()) + ".keys"))
          .string();
  std::string shown;
  {
    SdlBackend backend(WindowOptions{"record", false, 1, true, false});
    std::string reason;
    auto file = KeyRecordingFile::open(path, reason);
    ASSERT_TRUE(file) << reason;
    RecordingBackend recording(backend, *file, [](const std::string& why) { ADD_FAILURE() << why; });
    Console console(recording);
    std::thread typist([] {
      for (const char* text : {"a", "b", "c", "d", "e", "f", "g", "h"}) {
        std::this_thread::sleep_for(std::chrono::milliseconds(37));
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        SDL_strlcpy(event.text.text, text, sizeof event.text.text);
        SDL_PushEvent(&event);
      }
    });
    const GameOutcome outcome = run_game(console, echo_game);
    typist.join();
    ASSERT_EQ(outcome.kind, GameOutcome::Kind::exited);
    ASSERT_TRUE(recording.finish(console.now()));
    shown = screen_as_text(console.screen());
  }
  std::ifstream in(path);
  const std::string recorded{std::istreambuf_iterator<char>(in), {}};
  std::filesystem::remove(path);
  std::ostringstream errors;
  HeadlessBackend backend(parse_key_script(recorded), 0, {}, errors);
  Console console(backend);
  const GameOutcome outcome = run_game(console, echo_game);
  EXPECT_EQ(outcome.kind, GameOutcome::Kind::exited) << recorded;
  EXPECT_EQ(screen_as_text(console.screen()), shown) << recorded;
}

}  // namespace
}  // namespace alir
