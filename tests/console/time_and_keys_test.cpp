// The virtual clock, frames, the keyboard and random numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "console/console.h"
#include "console/screen_text.h"
#include "tests/console/test_backend.h"

namespace alir {
namespace {

class TimeTest : public ::testing::Test {
 protected:
  testing::TestBackend backend;
  Session session{backend};
  Console console{session};
};

TEST_F(TimeTest, PausesAdvanceTheClockByTheirLength) {
  console.graphics_mode();
  console.pause_ms(100);
  const VirtualMs start = session.now();
  for (int i = 0; i < 1000; ++i) console.pause_ms(1);
  EXPECT_EQ(session.now() - start, 1000);
  console.count_pause(50);
  EXPECT_EQ(session.now() - start, 1050);
  for (int i = 0; i < 100; ++i) console.poll_key();
  EXPECT_EQ(session.now() - start, 2050);
}

TEST_F(TimeTest, EveryChangeIsShownForAtLeastOneFrame) {
  console.graphics_mode();
  console.pause_ms(100);
  backend.frames.clear();
  for (int step = 0; step < 10; ++step) {
    console.set_pixel(step, 0, 3);
    console.pause_ms(0);  // a loop that never sleeps
  }
  ASSERT_EQ(backend.frames.size(), 10u);
  for (std::size_t i = 1; i < backend.frames.size(); ++i) {
    EXPECT_GE(backend.frames[i] - backend.frames[i - 1], kFrameMs);
  }
  // A change followed by a longer pause is shown at once.
  backend.frames.clear();
  console.pause_ms(100);
  console.set_pixel(100, 100, 1);
  const VirtualMs changed = session.now();
  console.count_pause(50);
  ASSERT_EQ(backend.frames.size(), 1u);
  EXPECT_EQ(backend.frames[0], changed);
  EXPECT_EQ(session.now(), changed + 50);
}

// The cursor blinks every 267 ms from the program's start. A blink frame
// shows no change of the screen, so it holds none back; a changed screen
// still holds a blink back for its frame.
TEST_F(TimeTest, BlinkFramesHoldNoChangeBack) {
  console.text_mode(40);
  console.pause_ms(270);  // the blink at 267 is up
  console.write_text("a");
  console.pause_ms(1);  // shown at once, not at 267 + 17
  console.write_text("b");
  console.pause_ms(1);  // held behind the frame of "a"
  console.pause_ms(530 - 287);
  console.write_text("c");
  console.pause_ms(30);  // the blink at 534 waits for the frame of "c"
  const std::vector<VirtualMs> expected{0, 267, 270, 287, 530, 547};
  EXPECT_EQ(backend.frames, expected);
}

// A backend with a real clock, as the window's and the page's: the session
// cannot know when a key will come, and in a key wait the backend sleeps
// through the step until its first key.
class SleepingBackend final : public Backend {
 public:
  void attach(BackendHost& host) override { host_ = &host; }
  void run_until(VirtualMs t) override { deliver(t, false); }
  bool runs_key_waits() const override { return true; }
  VirtualMs run_until_key(VirtualMs t) override {
    ++key_wait_steps;
    return deliver(t, true);
  }
  void present(const Screen&, VirtualMs t, bool, int, int) override { frames.push_back(t); }
  void speaker(const SpeakerCommand&) override {}
  int start_time_of_day() const override { return 12 * 3600; }

  void type_at(VirtualMs at, KeyStroke key) { keys_.emplace_back(at, key); }

  std::vector<VirtualMs> frames;
  int key_wait_steps = 0;

 private:
  VirtualMs deliver(VirtualMs t, bool stop_at_key) {
    while (!keys_.empty() && keys_.front().first <= t) {
      const VirtualMs at = keys_.front().first;
      host_->deliver_key(at, keys_.front().second);
      keys_.pop_front();
      if (stop_at_key) return at;
    }
    return t;
  }
  BackendHost* host_ = nullptr;
  std::deque<std::pair<VirtualMs, KeyStroke>> keys_;
};

// Keys typed at chosen moments of a key wait: wait_key's passes on a screen
// with a blinking cursor and on one without, and a drill's 1 ms ticks with
// a limit of 700. The backend that sleeps through the wait hands each key
// over at the same moment as the pass-by-pass one (a replay), with the same
// log and the same frames, in few steps.
TEST(KeyWaitTest, SleepingThroughTheWaitSeesEachKeyAtTheEndOfItsPass) {
  enum class Wait { blinking, no_cursor, ticks };
  const std::vector<std::vector<VirtualMs>> typings{
      {1}, {9, 10, 11}, {95, 101}, {100, 103, 106}, {266, 267, 268}, {533}, {699, 700, 701}, {2000, 2001}, {5000}};
  for (const Wait wait : {Wait::blinking, Wait::no_cursor, Wait::ticks}) {
    for (const auto& times : typings) {
      const auto run = [&](auto& backend) {
        std::ostringstream log_text;
        EventLog log(log_text);
        Session session(backend, &log);
        Console console(session);
        if (wait == Wait::ticks) {
          console.graphics_mode();
        } else {
          console.text_mode(40);
          if (wait == Wait::no_cursor) console.hide_cursor();
        }
        console.pause_ms(3);
        for (std::size_t i = 0; i < times.size(); ++i) backend.type_at(3 + times[i], char_key('a'));
        std::vector<VirtualMs> seen;
        for (std::size_t i = 0; i < times.size(); ++i) {
          if (wait == Wait::ticks) {
            seen.push_back(console.pause_until_key(700));
            console.set_pixel(static_cast<int>(i), 0, 1);  // a frame to show
          }
          if (console.key_waiting() || wait != Wait::ticks) console.wait_key();
          seen.push_back(session.now());
        }
        return std::tuple(seen, log_text.str(), backend.frames);
      };
      testing::TestBackend by_pass;
      SleepingBackend sleeping;
      const std::string what =
          "wait " + std::to_string(static_cast<int>(wait)) + ", first key at " + std::to_string(times.front());
      EXPECT_EQ(run(sleeping), run(by_pass)) << what;
      if (times.front() >= 1000) {
        EXPECT_LT(sleeping.key_wait_steps, times.front() / kPollPassMs / 5) << what;
      }
    }
  }
}

TEST_F(TimeTest, ClockSecondsCountTicksOfTheTimeOfDay) {
  const double start = console.clock_seconds();
  EXPECT_NEAR(start, 12 * 3600, 0.06);
  console.pause_ms(1000);
  EXPECT_NEAR(console.clock_seconds() - start, 1.0, 0.06);
  const double ticks = console.clock_seconds() * 18.2065;
  EXPECT_NEAR(ticks, std::round(ticks), 1e-6);
}

TEST_F(TimeTest, KeysWithoutCharactersGiveZeroThenTheirScanCode) {
  backend.type_at(5, extended_key(keys::kScanUp));
  backend.type_at(5, char_key('a'));
  EXPECT_EQ(console.wait_key(), 0);
  EXPECT_TRUE(console.key_waiting());
  EXPECT_EQ(console.wait_key(), keys::kScanUp);
  EXPECT_EQ(console.wait_key(), 'a');
  EXPECT_FALSE(console.key_waiting());
  EXPECT_EQ(session.keys_read(), 2);  // a key without a character is read once
  backend.type_at(100, extended_key(keys::kScanF1));
  std::optional<KeyStroke> key;
  while (!(key = console.poll_key())) {
  }
  EXPECT_EQ(*key, extended_key(keys::kScanF1));
  EXPECT_EQ(session.keys_read(), 3);
}

TEST_F(TimeTest, TheKeyboardBufferHoldsFifteenKeys) {
  for (int i = 0; i < 20; ++i) backend.type_at(1, char_key(static_cast<std::uint8_t>('A' + i)));
  console.pause_ms(1);
  std::string typed;
  while (console.key_waiting()) typed += static_cast<char>(console.wait_key());
  EXPECT_EQ(typed, "ABCDEFGHIJKLMNO");
  EXPECT_EQ(session.keys_read(), 15);  // the dropped ones were never read
}

TEST_F(TimeTest, ReadNumberReadsALineAndNeverFails) {
  struct Case {
    const char* typed;
    int value;
  };
  for (const auto& [typed, value] :
       {Case{"12\r", 12}, Case{" 7 \r", 7}, Case{"-5\r", -5}, Case{"+3\r", 3}, Case{"abc\r", 0}, Case{"4x\r", 0},
        Case{"\r", 0}, Case{"99999\r", 0}, Case{"32767\r", 32767}, Case{"-32768\r", -32768}, Case{"32768\r", 0},
        Case{"13\b4\r", 14},
        Case{"12\x1b"
             "3\r",
             3},
        Case{"\b\b5\r", 5}}) {
    console.graphics_mode();
    const VirtualMs at = session.now() + 1;
    for (const char* c = typed; *c; ++c) backend.type_at(at, char_key(static_cast<std::uint8_t>(*c)));
    EXPECT_EQ(console.read_number(), value) << typed;
  }
  // The echo: what is left of the line after editing.
  console.graphics_mode();
  for (const char* c = "12\b3\r"; *c; ++c) backend.type_at(session.now() + 1, char_key(static_cast<std::uint8_t>(*c)));
  console.read_number();
  const auto row = read_screen(session.screen()).rows[0];
  EXPECT_EQ(row.substr(0, 3), U"13 ");
  EXPECT_EQ(console.cursor_row(), 2);
}

TEST(RandomTest, UnseededRunsDrawTheSameSequence) {
  testing::TestBackend first_backend;
  testing::TestBackend second_backend;
  Session first_session(first_backend);
  Session second_session(second_backend);
  Console first(first_session);
  Console second(second_session);
  for (int i = 0; i < 100; ++i) {
    const int a = first.random_below(300);
    EXPECT_EQ(a, second.random_below(300));
    EXPECT_GE(a, 0);
    EXPECT_LT(a, 300);
  }
  EXPECT_EQ(first.random_below(0), 0);
  first.seed_random();
  second.pause_ms(20);
  second.seed_random();
  EXPECT_NE(first.random_unit(), second.random_unit());
}

TEST(RandomTest, DrawsAreUniform) {
  testing::TestBackend backend;
  Session session(backend);
  Console console(session);
  std::array<int, 10> counts{};
  for (int i = 0; i < 100000; ++i) ++counts[static_cast<std::size_t>(console.random_below(10))];
  for (int c : counts) EXPECT_NEAR(c, 10000, 500);
}

}  // namespace
}  // namespace alir
