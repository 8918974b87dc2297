// How the web page's program follows the page's clock. The program cannot
// block: it sleeps through the page (setTimeout, which waits at least about
// 4 ms). Virtual time may run up to kAheadMs ahead of the page's clock
// before the program sleeps until the deadline (start + virtual time), so
// 1 ms drill ticks sleep once every few ticks and still keep their second.
// More lead would save wake-ups but show frames early by as much, and the
// games' short flashes of words need their length.
#pragma once

#include <optional>

#include "console/backend.h"

namespace alir {

class PageClock {
 public:
  static constexpr double kAheadMs = 5;
  // A program that computes without a wait still gives the page the thread
  // this often, so that frames are painted and keys come in.
  static constexpr double kMaxBusyMs = 50;
  // Past this lag (a hidden tab, a sleeping machine) the clock re-bases
  // instead of racing to catch up.
  static constexpr double kStallMs = 250;

  explicit PageClock(double now_ms) : origin_(now_ms), last_yield_(now_ms) {}

  // Before virtual time t may be reached at page time now: how long to
  // sleep, or nothing to go on at once.
  std::optional<double> sleep_before(VirtualMs t, double now) {
    double deadline = origin_ + static_cast<double>(t);
    if (now > deadline + kStallMs) {
      origin_ += now - deadline;
      deadline = now;
    }
    if (deadline - now > kAheadMs) return deadline - now;
    if (now - last_yield_ > kMaxBusyMs) return 0.0;
    return std::nullopt;
  }
  // The program has slept and goes on at page time now.
  void woke(double now) { last_yield_ = now; }

 private:
  double origin_;      // the page's clock (ms) at virtual time 0
  double last_yield_;  // when the page last had the thread
};

}  // namespace alir
