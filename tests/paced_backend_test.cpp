// The run loop of the window and the page, on a fake real clock: a session
// typed into it replays from its recording to the same run, keys enter at
// the ms they were typed, frames are never early but for the echo of a
// key, and a key ends a key wait's sleep and is echoed at once.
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

  void present(const Screen& screen, VirtualMs t, bool, int, int) override {
    wait_for_frame(t, screen);
    frames.push_back(t);
    shown_at.push_back(now_ - kStart);
    changes.push_back(versions_.empty() || screen.version() != versions_.back());
    versions_.push_back(screen.version());
  }
  void speaker(const SpeakerCommand&) override {}
  int start_time_of_day() const override { return 12 * 3600; }

  std::vector<VirtualMs> frames;
  std::vector<double> shown_at;  // each frame's real time, from kStart
  std::vector<bool> changes;     // whether it changed the screen, or only turned the blink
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
  std::vector<std::uint64_t> versions_;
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
        // A key enters at the ms it was typed, or the next when the program
        // had run at that one.
        EXPECT_GE(recorded.keys[i].first, std::floor(typed[i])) << what << ", key " << i;
        EXPECT_LE(recorded.keys[i].first, std::floor(typed[i]) + 1) << what << ", key " << i;
      }
      // A frame goes out at its deadline or later, but the answer to a key:
      // after the key, less than a frame early, and a change no sooner than
      // a frame after the change before it.
      double last_change = -kFrameMs;
      for (std::size_t i = 0; i < paced.frames.size(); ++i) {
        const double shown = paced.shown_at[i];
        const std::string frame = what + ", frame at " + std::to_string(paced.frames[i]);
        if (shown < static_cast<double>(paced.frames[i])) {
          EXPECT_GT(shown + kFrameMs, static_cast<double>(paced.frames[i])) << frame;
          EXPECT_TRUE(std::any_of(typed.begin(), typed.end(), [&](double at) {
            return at < shown + 1e-9 && at > shown - kFrameMs;
          })) << frame;
          if (paced.changes[i]) {
            EXPECT_GE(shown - last_change, kFrameMs) << frame;
          }
        }
        if (paced.changes[i]) last_change = shown;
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
// pass and its echo goes out when the key came in the window, at the pass's
// deadline in the page, and never a batch of the pace later.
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
      if (policy.answer_ms) {
        EXPECT_DOUBLE_EQ(paced.shown_at.back(), key.typed) << what;
      } else {
        EXPECT_GE(paced.shown_at.back(), static_cast<double>(key.seen)) << what;
        EXPECT_LE(paced.shown_at.back(), static_cast<double>(key.seen) + 1 + FakeClockBackend::kLate) << what;
      }
    }
    EXPECT_LT(paced.sleeps, 4324 / kPollPassMs / 20) << what;
  }
}

// In the window, a key's echo after a quiet moment goes out when the key
// came, whatever the wait: a drill's 1 ms ticks, or a cursor that blinks
// between the key and the end of its pass. Only a change shown less than a
// frame before holds the echo, until that change has been up for a frame.
TEST(PacedBackend, AKeysEchoAfterAQuietMomentGoesOutAtOnce) {
  struct Row {
    const char* name;
    bool cursor;
    bool ticks;         // a drill's 1 ms ticks (pause_until_key), else wait_key's passes
    double changed_at;  // a change drawn at this time before the key, or none (0)
    double typed;
    double shown_from;  // when the echo goes out
    double shown_by;
  };
  constexpr double kLate = FakeClockBackend::kLate;
  const Row rows[] = {
      {"a drill's ticks", false, true, 0, 2000.4, 2000.4, 2000.4},
      {"the cursor blinks at 2136, after the key", true, false, 0, 2135.5, 2135.5, 2135.5},
      // The change is drawn at 1995 and shown at 1995 + kLate; its echo's
      // frame is at 2012 at the earliest, whose deadline comes first.
      {"a change shown 5 ms before the key", false, false, 1995, 2000.4, 2012, 2012 + 1 + kLate},
  };
  for (const Row& row : rows) {
    const std::string what = row.name;
    FakeClockBackend paced(PaceClock::window());
    Session session(paced);
    Console console(session);
    console.text_mode(40);
    if (!row.cursor) console.hide_cursor();
    console.pause_ms(3);
    paced.type_at(row.typed, char_key('a'));
    if (row.changed_at > 0) {
      console.pause_ms(static_cast<int>(row.changed_at) - 3);
      console.write_text("b");
    }
    if (row.ticks) {
      console.pause_until_key(10000);
    } else {
      console.wait_key();
    }
    const VirtualMs seen = session.now();
    console.write_text("a");
    console.flush_frame();
    EXPECT_EQ(paced.frames.back(), std::max<VirtualMs>(seen, static_cast<VirtualMs>(row.changed_at) + kFrameMs))
        << what;
    EXPECT_GE(paced.shown_at.back() + 1e-9, row.shown_from) << what;
    EXPECT_LE(paced.shown_at.back(), row.shown_by + 1e-9) << what;
  }
}

}  // namespace
}  // namespace alir
