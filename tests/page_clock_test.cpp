// The web page's clock policy, on a simulated page whose setTimeout waits at
// least 4 ms and wakes up to 1 ms late.
#include "console/backend/page_clock.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace alir {
namespace {

struct Page {
  double now = 1000;  // the page's clock, ms
  long sleeps = 0;
  double late = 1;  // every sleep ends this much late

  // Runs virtual time from `from` to `to` in steps of `step` ms; each step
  // costs `work` ms of page time.
  void run(PageClock& clock, VirtualMs from, VirtualMs to, VirtualMs step, double work = 0.002) {
    for (VirtualMs t = from + step; t <= to; t += step) {
      now += work;
      if (const auto ms = clock.sleep_before(t, now)) {
        now += std::max(*ms, 4.0) + late;
        ++sleeps;
        clock.woke(now);
      }
    }
  }
};

TEST(PageClock, VirtualTimeFollowsThePageClockWithoutDrift) {
  struct Case {
    const char* what;
    VirtualMs step;
    long most_sleeps;
  };
  const Case cases[] = {
      {"10,000 drill ticks of 1 ms", 1, 10000 / 5},
      {"1,000 polling passes of 10 ms (an idle program)", 10, 1000},
      {"a pause of 10 s in one go", 10000, 1},
  };
  for (const auto& c : cases) {
    Page page;
    const double start = page.now;
    PageClock clock(start);
    page.run(clock, 0, 10000, c.step);
    const double wall = page.now - start;
    // The program is never more than kAheadMs ahead, nor behind by more than a
    // late wake-up: no error builds up.
    EXPECT_GE(wall, 10000 - PageClock::kAheadMs - 1) << c.what;
    EXPECT_LE(wall, 10000 + 2) << c.what;
    EXPECT_LE(page.sleeps, c.most_sleeps) << c.what;
  }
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
