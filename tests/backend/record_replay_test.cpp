// A session typed into a window and recorded, as --record does, replays to
// the same screen.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <thread>

#include "app/key_recording.h"
#include "console/backend/key_script.h"
#include "console/backend/main_access.h"
#include "console/backend/replay.h"
#include "console/backend/sdl_backend.h"
#include "console/console.h"
#include "console/event_log.h"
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

// A session's --record file, read back once the session is over.
class Recording {
 public:
  explicit Recording(Session& session) {
    std::string reason;
    file_ = KeyRecordingFile::open(path_, reason);
    if (!file_) throw std::runtime_error(reason);
    recording_.emplace(*file_, session, ProgramBuild{"record", "test"},
                       [](const std::string& why) { ADD_FAILURE() << why; });
    session.set_key_recorder(&*recording_);
  }
  std::string finish(VirtualMs end) {
    EXPECT_TRUE(recording_->finish(end));
    std::ifstream in(path_);
    std::string text{std::istreambuf_iterator<char>(in), {}};
    std::filesystem::remove(path_);
    return text;
  }

 private:
  // Of this process and this recording: tests may run side by side.
  const std::string path_ =
      (std::filesystem::temp_directory_path() /
       ("alir-record-replay-" + std::to_string(::getpid()) + "-" + std::to_string(++made) + ".keys"))
          .string();
  static inline int made = 0;
  std::unique_ptr<KeyRecordingFile> file_;
  std::optional<KeyRecording> recording_;
};

TEST(RecordReplayTest, ARecordedWindowSessionReplaysToTheSameScreen) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string recorded;
  std::string shown;
  {
    SdlBackend backend(WindowOptions{"record", false, 1, true, false});
    Session session(backend);
    Recording recording(session);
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
    recorded = recording.finish(session.now());
    shown = screen_as_text(session.screen());
  }
  std::ostringstream errors;
  ReplayOptions options;
  options.errors = &errors;
  const ReplayResult result = run_replay(echo_game, parse_key_script(recorded), options);
  EXPECT_TRUE(result.outcome) << recorded;
  EXPECT_EQ(screen_as_text(result.screen), shown) << recorded;
}

// Keys typed while the program shows a message (a pause) or in bursts: each
// read shows the key, how many polling passes it waited, and a message that
// stays up 120 ms; the screen is kept at every key read.
struct MessageGame {
  std::vector<std::string> screens;
  int operator()(Console& console) {
    console.graphics_mode();
    int passes = 0;
    for (int read = 0; read < 12;) {
      ++passes;
      auto key = console.poll_key();
      if (!key) continue;
      screens.push_back(screen_as_text(MainAccess::session(console).screen()));
      console.move_cursor(1 + read % 20, 1);
      console.write_text(std::to_string(key->code) + " after " + std::to_string(passes) + "   ");
      console.move_cursor(22, 1);
      console.write_text("MESSAGE");
      console.pause_ms(120);
      console.move_cursor(22, 1);
      console.write_text("       ");
      passes = 0;
      ++read;
    }
    return 0;
  }
};

TEST(RecordReplayTest, KeysTypedInPausesAndBurstsReplayToTheSameLogAndScreens) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string recorded;
  std::ostringstream window_log;
  MessageGame played;
  {
    SdlBackend backend(WindowOptions{"record", false, 1, true, false});
    EventLog log(window_log);
    Session session(backend, &log);
    Recording recording(session);
    // Times from the start: alone, in a burst of three, and several during
    // one message.
    const std::vector<std::pair<int, const char*>> keys{{150, "a"},  {400, "b"},  {400, "c"},  {400, "d"},
                                                        {700, "e"},  {745, "f"},  {790, "g"},  {1100, "h"},
                                                        {1133, "i"}, {1500, "j"}, {1500, "k"}, {1800, "l"}};
    const auto start = std::chrono::steady_clock::now();
    std::thread typist([&] {
      for (const auto& [at, text] : keys) {
        std::this_thread::sleep_until(start + std::chrono::milliseconds(at));
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        SDL_strlcpy(event.text.text, text, sizeof event.text.text);
        SDL_PushEvent(&event);
      }
    });
    const GameOutcome outcome = run_game(session, std::ref(played));
    typist.join();
    ASSERT_EQ(outcome.kind, GameOutcome::Kind::exited);
    recorded = recording.finish(session.now());
  }
  std::ostringstream errors;
  std::ostringstream replay_log;
  EventLog log(replay_log);
  ReplayOptions options;
  options.errors = &errors;
  options.log = &log;
  MessageGame replayed;
  const ReplayResult result = run_replay(std::ref(replayed), parse_key_script(recorded), options);
  ASSERT_TRUE(result.outcome) << recorded;
  EXPECT_EQ(replay_log.str(), window_log.str()) << recorded;
  ASSERT_EQ(replayed.screens.size(), played.screens.size());
  for (std::size_t i = 0; i < played.screens.size(); ++i) EXPECT_EQ(replayed.screens[i], played.screens[i]) << i;
}

}  // namespace
}  // namespace alir
