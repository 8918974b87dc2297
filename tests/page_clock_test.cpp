// The web page's clock policy, on a simulated page whose setTimeout waits at
// least 4 ms and wakes up to 1 ms late.
#include "console/backend/page_clock.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace alir {
namespace {

enum class Pace { exact, idle };

struct Page {
  double now = 1000;  // the page's clock, ms
  long sleeps = 0;
  double longest_sleep = 0;
  double late = 1;  // every sleep ends this much late

  // Reaches virtual time t: with nothing new to show (idle) or to show a
  // frame at t (exact).
  void reach(PageClock& clock, VirtualMs t, Pace pace) {
    const auto ms = pace == Pace::idle ? clock.idle_sleep_before(t, now) : clock.sleep_before(t, now);
    if (!ms) return;
    const double slept = std::max(*ms, 4.0) + late;
    now += slept;
    longest_sleep = std::max(longest_sleep, slept);
    ++sleeps;
    clock.woke(now);
  }
  // Runs virtual time from `from` to `to` in steps of `step` ms; each step
  // costs `work` ms of page time.
  void run(PageClock& clock, VirtualMs from, VirtualMs to, VirtualMs step, double work = 0.002,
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
      {"1,000 polling passes of 10 ms with nothing to show", 10, Pace::idle, 10000 / 40},
      {"a pause of 10 s in one go", 10000, Pace::idle, 1},
  };
  for (const auto& c : cases) {
    Page page;
    const double start = page.now;
    PageClock clock(start);
    page.run(clock, 0, 10000, c.step, 0.002, c.pace);
    const double wall = page.now - start;
    // The program is never further ahead than its pace lets it, nor behind by
    // more than a late wake-up: no error builds up.
    const double ahead = c.pace == Pace::idle ? PageClock::kIdleAheadMs : PageClock::kAheadMs;
    EXPECT_GE(wall, 10000 - ahead - 1) << c.what;
    EXPECT_LE(wall, 10000 + 2) << c.what;
    EXPECT_LE(page.sleeps, c.most_sleeps) << c.what;
  }
}

TEST(PageClock, AnIdleProgramWakesSeldomAndItsFramesAreNotEarly) {
  // The suite's menu: 10 ms polling passes, a blinking cursor drawn every
  // 267 ms, and now and then a word shown for 50 ms.
  Page page;
  const double start = page.now;
  PageClock clock(start);
  double earliest = 0;  // how early the worst frame was shown, ms
  const auto frame = [&](VirtualMs t) {
    page.reach(clock, t, Pace::exact);
    earliest = std::max(earliest, start + static_cast<double>(t) - page.now);
  };
  for (VirtualMs t = 10; t <= 10000; t += 10) {
    page.now += 0.002;
    page.reach(clock, t, Pace::idle);
    if (t % 267 < 10) frame(t);
    if (t % 1000 == 500) frame(t + 3);  // the word
    if (t % 1000 == 550) frame(t + 3);  // and the screen without it
  }
  EXPECT_LE(earliest, PageClock::kAheadMs);
  // Far fewer than the 1,000 wake-ups of one a pass; a key still waits no
  // longer than a wake-up.
  EXPECT_LE(page.sleeps, 300);
  EXPECT_LE(page.longest_sleep, PageClock::kIdleAheadMs + 10 + page.late);
}

TEST(PageClock, AfterAStallTheClockReBasesInsteadOfRacing) {
  Page page;
  PageClock clock(page.now);
  page.run(clock, 0, 1000, 10);
  page.now += 5000;  // a hidden tab
  const double back = page.now;
  page.run(clock, 1000, 2000, 10);
  // The next second of passes takes a second, not no time at all.
  EXPECT_NEAR(page.now - back, 1000, 20);
}

TEST(PageClock, AProgramBehindItsClockStillGivesThePageTheThread) {
  Page page;
  PageClock clock(page.now);
  // Each 1 ms step costs 3 ms: the program never gets ahead.
  page.run(clock, 0, 1000, 1, 3.0);
  const double busy = 3000;
  EXPECT_GE(page.sleeps, static_cast<long>(busy / (PageClock::kMaxBusyMs + 3)) - 1);
  EXPECT_LE(page.sleeps, static_cast<long>(busy / PageClock::kMaxBusyMs) + 1);
}

}  // namespace
}  // namespace alir
