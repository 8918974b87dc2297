// How the web page's program follows the page's clock. The program cannot
// block: it sleeps through the page (setTimeout, which waits at least about
// 4 ms). Each wake-up costs the page CPU, so the program runs ahead of the
// page's clock and sleeps until the deadline (start + virtual time) only
// once it is far enough ahead:
// - a frame or a sound at virtual time t keeps its deadline to within
//   kAheadMs, so the games' short flashes of words keep their length;
// - time that passes with nothing shown or sounded (a polling loop, a pause
//   with the screen as it was) may run up to kIdleAheadMs ahead: nothing
//   visible depends on it, and the idle page wakes a few times less often.
// Sleeps end at the deadline, so no error builds up. Keys come in at
// wake-ups, at the virtual time the program has reached.
#pragma once

#include <optional>

#include "console/backend.h"

namespace alir {

class PageClock {
 public:
  static constexpr double kAheadMs = 5;
  // A key waits at most about this plus one polling pass for its wake-up.
  static constexpr double kIdleAheadMs = 40;
  // A program that computes without a wait still gives the page the thread
  // this often, so that frames are painted and keys come in.
  static constexpr double kMaxBusyMs = 50;
  // Past this lag (a hidden tab, a sleeping machine) the clock re-bases
  // instead of racing to catch up.
  static constexpr double kStallMs = 250;

  explicit PageClock(double now_ms) : origin_(now_ms), last_yield_(now_ms) {}

  // Before a frame or a sound at virtual time t may go out at page time now:
  // how long to sleep, or nothing to go on at once.
  std::optional<double> sleep_before(VirtualMs t, double now) { return sleep_ahead(t, now, kAheadMs); }
  // The same before virtual time t may be reached with nothing new to show.
  std::optional<double> idle_sleep_before(VirtualMs t, double now) { return sleep_ahead(t, now, kIdleAheadMs); }
  // The program has slept and goes on at page time now.
  void woke(double now) { last_yield_ = now; }

 private:
  std::optional<double> sleep_ahead(VirtualMs t, double now, double ahead) {
    double deadline = origin_ + static_cast<double>(t);
    if (now > deadline + kStallMs) {
      origin_ += now - deadline;
      deadline = now;
    }
    if (deadline - now > ahead) return deadline - now;
    if (now - last_yield_ > kMaxBusyMs) return 0.0;
    return std::nullopt;
  }

  double origin_;      // the page's clock (ms) at virtual time 0
  double last_yield_;  // when the page last had the thread
};

}  // namespace alir
