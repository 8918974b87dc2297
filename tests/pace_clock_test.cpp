// The pacing of virtual time by a real clock: the web page's, on a simulated
// page whose setTimeout waits at least 4 ms and wakes up to 1 ms late, and
// the window's.
#include "console/backend/pace_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace alir {
namespace {

enum class Pace { exact, idle, key_wait };

struct Page {
  double now = 1000;  // the page's clock, ms
  long sleeps = 0;
  double longest_sleep = 0;
  double late = 1;            // every sleep ends this much late
  double shortest_timer = 4;  // setTimeout; a window's wait has none

  // Reaches virtual time t: with nothing new to show (idle), to show a
  // frame at t (exact), or waiting for a key that does not come.
  void reach(PaceClock& clock, VirtualMs t, Pace pace) {
    const auto ms = pace == Pace::idle       ? clock.sleep_before_idle(t, now)
                    : pace == Pace::key_wait ? clock.sleep_before_key(t, now)
                                             : clock.sleep_before_frame(t, now);
    if (!ms) return;
    const double slept = std::max(*ms, shortest_timer) + late;
    now += slept;
    longest_sleep = std::max(longest_sleep, slept);
    ++sleeps;
    clock.woke(now);
  }
  // Runs virtual time from `from` to `to` in steps of `step` ms; each step
  // costs `work` ms of page time.
  void run(PaceClock& clock, VirtualMs from, VirtualMs to, VirtualMs step, double work = 0.002,
           Pace pace = Pace::exact) {
    for (VirtualMs t = from + step; t <= to; t += step) {
      now += work;
      reach(clock, t, pace);
    }
  }
};

TEST(PageClock, VirtualTimeFollowsThePageClockWithoutDrift) {
  struct Case {
    const char* what;
    VirtualMs step;
    Pace pace;
    long most_sleeps;
  };
  const Case cases[] = {
      {"10,000 drill ticks of 1 ms, each a frame", 1, Pace::exact, 10000 / 5},
      {"1,000 polling passes of 10 ms, each a frame", 10, Pace::exact, 1000},
      {"1,000 polling passes of 10 ms with nothing to show", 10, Pace::idle, 1000},
      {"10,000 ticks of 1 ms with nothing to show", 1, Pace::idle, 10000 / 10 + 1},
      {"a pause of 10 s in one go", 10000, Pace::idle, 1},
  };
  for (const auto& c : cases) {
    Page page;
    const double start = page.now;
    PaceClock clock(start, PaceClock::page());
    page.run(clock, 0, 10000, c.step, 0.002, c.pace);
    const double wall = page.now - start;
    // The program is never ahead of its clock, nor behind by more than a
    // batch and a late wake-up: no error builds up.
    const bool idle = c.pace == Pace::idle;
    EXPECT_GE(wall, 10000 - 1) << c.what;
    EXPECT_LE(wall, 10000 + (idle ? PaceClock::kPageBatchMs : 0) + 2) << c.what;
    EXPECT_LE(page.sleeps, c.most_sleeps) << c.what;
  }
}

TEST(PageClock, APollingLoopRunsInBatchesAndItsFlashesKeepTheirLength) {
  // 1 ms polling ticks with nothing to show, and now and then a word shown
  // for 50 ms: no frame goes out before its deadline, and a word shown
  // right after a batch of ticks loses at most that batch.
  Page page;
  const double start = page.now;
  PaceClock clock(start, PaceClock::page());
  double earliest = 0;  // how early the worst frame was shown, ms
  double shortest_flash = 1e9;
  double word_shown = 0;
  const auto frame = [&](VirtualMs t) {
    page.reach(clock, t, Pace::exact);
    earliest = std::max(earliest, start + static_cast<double>(t) - page.now);
  };
  for (VirtualMs t = 1; t <= 10000; ++t) {
    page.now += 0.002;
    page.reach(clock, t, Pace::idle);
    if (t % 1000 == 503) {
      frame(t);  // the word
      word_shown = page.now;
      page.reach(clock, t + 50, Pace::idle);
      t += 50;
      frame(t);  // and the screen without it
      shortest_flash = std::min(shortest_flash, page.now - word_shown);
    }
  }
  EXPECT_LE(earliest, 0);
  EXPECT_GE(shortest_flash, 50 - PaceClock::kPageBatchMs - page.late);
  EXPECT_LE(page.sleeps, static_cast<long>(10000 / PaceClock::kPageBatchMs) + 20);
  EXPECT_LE(page.longest_sleep, 50 + page.shortest_timer + page.late);
}

// While the program waits for a key, in steps up to a tenth of a second
// (shorter before a blink, or to the end of a key's pass), it is never
// ahead of its clock: a key typed at any moment still finds the program
// before it, and is stamped with its own ms.
TEST(PageClock, AKeyWaitIsNeverAheadOfTheClock) {
  const VirtualMs steps[] = {90, 7, 1, 33, 10};
  for (const PaceClock::Policy& policy : {PaceClock::page(), PaceClock::window()}) {
    Page page;
    const double start = page.now;
    PaceClock clock(start, policy);
    VirtualMs t = 0;
    for (int i = 0; i < 500; ++i) {
      t += steps[i % 5];
      page.now += 0.002;
      page.reach(clock, t, Pace::key_wait);
      EXPECT_GE(page.now, start + static_cast<double>(t)) << "step to " << t;
    }
  }
}

TEST(PageClock, AfterAStallTheClockReBasesInsteadOfRacing) {
  Page page;
  PaceClock clock(page.now, PaceClock::page());
  page.run(clock, 0, 1000, 10);
  page.now += 5000;  // a hidden tab
  const double back = page.now;
  page.run(clock, 1000, 2000, 10);
  // The next second of passes takes a second, not no time at all.
  EXPECT_NEAR(page.now - back, 1000, 20);
}

TEST(PageClock, AProgramBehindItsClockStillGivesThePageTheThread) {
  Page page;
  PaceClock clock(page.now, PaceClock::page());
  // Each 1 ms step costs 3 ms: the program never gets ahead.
  page.run(clock, 0, 1000, 1, 3.0);
  const double busy = 3000;
  EXPECT_GE(page.sleeps, static_cast<long>(busy / (PaceClock::kPageMaxBusyMs + 3)) - 1);
  EXPECT_LE(page.sleeps, static_cast<long>(busy / PaceClock::kPageMaxBusyMs) + 1);
}

// The window: a drill's 1 ms ticks are run a few at a time, yet 10 s of them
// last 10 s, and frames go out at their deadlines.
TEST(WindowClock, TicksRunInBatchesWithoutDriftAndFramesKeepTheirDeadlines) {
  Page window;
  window.shortest_timer = 0;
  window.late = 0.1;
  const double start = window.now;
  PaceClock clock(start, PaceClock::window());
  window.run(clock, 0, 10000, 1, 0.002, Pace::idle);
  EXPECT_NEAR(window.now - start, 10000, 10);  // 0.1 %
  EXPECT_LE(window.sleeps, static_cast<long>(10000 / PaceClock::kWindowBatchMs) + 1);
  EXPECT_LE(window.longest_sleep, PaceClock::kWindowBatchMs + window.late);
  for (VirtualMs t = 10017; t <= 11000; t += 17) {
    window.reach(clock, t, Pace::exact);
    EXPECT_GE(window.now, start + static_cast<double>(t));
    EXPECT_LE(window.now, start + static_cast<double>(t) + 2 * window.late);
  }
  // A key's stamp is the virtual time of its arrival.
  EXPECT_EQ(clock.virtual_at(start + 12345.6), 12345);
}

// Steps of a program (from 0), each with the keys that came in before it,
// stamped with their arrival: a pass of 10 ms, a frame that takes no time,
// a key wait that stops at its first key, two passes. A key is delivered
// one ms after the moment the program last ran at, at the earliest, and a
// key the step cannot reach so waits for the next one.
TEST(ArrivedKeys, KeysComeAfterTheMomentTheProgramRanAt) {
  struct Delivered : BackendHost {
    void deliver_key(VirtualMs at, KeyStroke key) override { keys.emplace_back(at, key.code); }
    const Screen& screen() const override { return screen_; }
    VirtualMs now() const override { return 0; }
    long keys_read() const override { return 0; }
    std::vector<std::pair<VirtualMs, int>> keys;
    Screen screen_;
  };
  struct Step {
    VirtualMs to;
    bool first_only;
    std::vector<VirtualMs> arrived;               // the stamps of the keys that came in
    std::vector<std::pair<VirtualMs, int>> seen;  // delivered: stamp, key
    std::optional<VirtualMs> last;
  };
  const std::vector<Step> steps{
      {10, false, {0, 4}, {{1, 'a'}, {4, 'b'}}, 4},
      {10, false, {10}, {}, std::nullopt},  // the program ran at 10 without it
      {50, true, {12, 12}, {{11, 'c'}}, 11},
      {60, false, {}, {{12, 'd'}, {12, 'e'}}, 12},
      {70, false, {75}, {}, std::nullopt},
      {80, false, {}, {{75, 'f'}}, 75},
  };
  ArrivedKeys keys;
  char next = 'a';
  for (const Step& step : steps) {
    for (const VirtualMs at : step.arrived) keys.add(at, char_key(static_cast<std::uint8_t>(next++)));
    Delivered host;
    keys.begin_step(step.to);
    EXPECT_EQ(keys.deliver(host, step.first_only), step.last) << "step to " << step.to;
    EXPECT_EQ(host.keys, step.seen) << "step to " << step.to;
  }
}

}  // namespace
}  // namespace alir
