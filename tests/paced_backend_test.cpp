// The run loop of the window and the page, on a fake real clock: a session
// typed into it replays from its recording to the same run, keys enter at
// the ms they were typed, frames are never early, and a key ends a key
// wait's sleep without holding its echo back.
#include "console/backend/paced_backend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "console/console.h"
#include "console/event_log.h"
#include "console/session.h"
#include "tests/console/test_backend.h"

namespace alir {
namespace {

// The loop on a clock of the test's: the program takes no time, each sleep
// lasts what it asked and ends kLate ms after, keys come at the moments the
// test types them and end a key wait's sleep.
class FakeClockBackend final : public PacedBackend {
 public:
  static constexpr double kStart = 1000;  // the real clock at virtual time 0
  static constexpr double kLate = 0.25;

  explicit FakeClockBackend(PaceClock::Policy policy) : PacedBackend(policy) { start_clock(); }

  // A key typed at real time kStart + at.
  void type_at(double at, KeyStroke key) { typed_.emplace_back(kStart + at, key); }

  void present(const Screen&, VirtualMs t, bool, int, int) override {
    wait_for_frame(t);
    frames.push_back(t);
    shown_at.push_back(now_ - kStart);
  }
  void speaker(const SpeakerCommand&) override {}
  int start_time_of_day() const override { return 12 * 3600; }

  std::vector<VirtualMs> frames;
  std::vector<double> shown_at;  // each frame's real time, from kStart
  long sleeps = 0;

 private:
  double real_ms() const override { return now_; }
  void take_keys() override {
    while (!typed_.empty() && typed_.front().first <= now_) {
      key_arrived(typed_.front().first, typed_.front().second);
      typed_.pop_front();
    }
  }
  void sleep(int ms, bool key_ends) override {
    ++sleeps;
    const double end = now_ + ms + kLate;
    now_ = key_ends && !typed_.empty() ? std::clamp(typed_.front().first, now_, end) : end;
    take_keys();
  }

  double now_ = kStart;
  std::deque<std::pair<double, KeyStroke>> typed_;
};

struct Recorded final : KeyRecorder {
  void record(VirtualMs at, KeyStroke key) override { keys.emplace_back(at, key); }
  std::vector<std::pair<VirtualMs, KeyStroke>> keys;
};

constexpr int kReads = 6;

// Reads keys as the games do, in turn by a key wait of 10 ms passes, a
// drill's 1 ms ticks and a polling loop, and shows a message for 40 ms after
// each: gives the virtual time of each read.
std::vector<VirtualMs> read_keys(Session& session) {
  Console console(session);
  console.text_mode(40);
  std::vector<VirtualMs> read;
  for (int i = 0; i < kReads; ++i) {
    if (i % 3 == 0) {
      console.poll_key_for(1000);
    } else if (i % 3 == 1) {
      console.pause_until_key(10000);
      if (console.key_waiting()) console.wait_key();
    } else {
      for (int pass = 0; pass < 1000 && !console.poll_key(); ++pass) {
      }
    }
    read.push_back(session.now());
    console.write_text("*");
    console.pause_ms(40);
  }
  return read;
}

TEST(PacedBackend, ARunReplaysFromItsRecordingAndKeysEnterAtTheMsTheyWereTyped) {
  // Real ms from the start: around the cursor's blinks (every 267 ms), in
  // the messages, in bursts.
  const std::vector<std::vector<double>> typings{
      {5.5, 266.8, 267.2, 520.0, 900.9, 1800.4},    {100.1, 125.7, 127.3, 700.5, 702.6, 3000.2},
      {33.3, 60.6, 90.9, 120.1, 150.5, 180.8},      {10.2, 40.7, 1003.3, 1210.6, 1250.1, 2008.8},
      {10.2, 40.7, 1007.3, 1210.6, 1250.1, 2006.4},
  };
  for (const PaceClock::Policy& policy : {PaceClock::window(), PaceClock::page()}) {
    for (const auto& typed : typings) {
      const std::string what =
          "first key at " + std::to_string(typed.front()) + (policy.max_busy_ms ? ", the page" : ", the window");
      FakeClockBackend paced(policy);
      std::ostringstream paced_log;
      EventLog log(paced_log);
      Session session(paced, &log);
      Recorded recorded;
      session.set_key_recorder(&recorded);
      for (const double at : typed) paced.type_at(at, char_key('a'));
      const std::vector<VirtualMs> paced_reads = read_keys(session);

      ASSERT_EQ(recorded.keys.size(), typed.size()) << what;
      for (std::size_t i = 0; i < typed.size(); ++i) {
        // The program was never ahead of the clock: a key enters at the ms
        // it was typed, or the next when the program had run at that one.
        EXPECT_GE(recorded.keys[i].first, std::floor(typed[i])) << what << ", key " << i;
        EXPECT_LE(recorded.keys[i].first, std::floor(typed[i]) + 1) << what << ", key " << i;
      }
      for (std::size_t i = 0; i < paced.frames.size(); ++i) {
        EXPECT_GE(paced.shown_at[i], static_cast<double>(paced.frames[i])) << what << ", frame at " << paced.frames[i];
      }

      testing::TestBackend replay;
      for (const auto& [at, key] : recorded.keys) replay.type_at(at, key);
      std::ostringstream replay_log;
      EventLog replay_events(replay_log);
      Session replayed(replay, &replay_events);
      EXPECT_EQ(read_keys(replayed), paced_reads) << what;
      EXPECT_EQ(replay_log.str(), paced_log.str()) << what;
      EXPECT_EQ(replay.frames, paced.frames) << what;
    }
  }
}

// Without a cursor nothing blinks: the wait sleeps through its passes a
// second at a time, a key ends the sleep, the key is seen at the end of its
// pass and its echo goes out then, not a batch of the pace later.
TEST(PacedBackend, AKeyEndsTheSleepOfAKeyWaitAndItsEchoIsNotHeldBack) {
  struct Key {
    double typed;
    VirtualMs seen;  // the end of its pass: passes of 10 ms from 3, then from 2004
  };
  const std::vector<Key> keys{{2000.4, 2003}, {4321.7, 4324}};
  for (const PaceClock::Policy& policy : {PaceClock::window(), PaceClock::page()}) {
    const std::string what = policy.max_busy_ms ? "the page" : "the window";
    FakeClockBackend paced(policy);
    Session session(paced);
    Console console(session);
    console.text_mode(40);
    console.hide_cursor();
    console.pause_ms(3);
    for (const Key& key : keys) paced.type_at(key.typed, char_key('a'));
    for (const Key& key : keys) {
      console.wait_key();
      EXPECT_EQ(session.now(), key.seen) << what;
      console.write_text("a");
      console.flush_frame();
      EXPECT_EQ(paced.frames.back(), key.seen) << what;
      EXPECT_LE(paced.shown_at.back(), static_cast<double>(key.seen) + 1 + FakeClockBackend::kLate) << what;
    }
    EXPECT_LT(paced.sleeps, 4324 / kPollPassMs / 20) << what;
  }
}

}  // namespace
}  // namespace alir
