// How a backend with a real clock (a window, the web page) paces virtual
// time: a pure policy, given the real time (ms) at every call, so that it is
// tested with a fake clock.
//
// Virtual time t is due at origin + t on the real clock. Each wake-up costs
// CPU, so a backend sleeps only when it is ahead of its clock by more than a
// margin, and then at least a minimum, in a pace of its own for each kind of
// moment:
// - a frame or a sound at t keeps its deadline within its pace's margin, so
//   the games' short flashes of words keep their length;
// - time that passes with nothing shown (a pause with the screen as it
//   was, a polling loop) follows the idle pace: never ahead of the clock,
//   so that a key typed meanwhile enters at the ms it was typed, and at
//   least a few ms between wake-ups; a polling loop runs the passes that
//   fell due meanwhile in one go, a few ms behind;
// - while the program only waits for a key, the backend sleeps until the
//   next thing to show and a key ends the sleep: never ahead either;
// - but in the window the answer to a key that a key wait handed over runs
//   ahead of the clock, by a frame at most: the rest of the pass the key
//   came in is not slept, and its echo goes out at once, rather than at its
//   deadline, when the last frame that changed the screen has been up for a
//   frame.
// Sleeps end at deadlines, so no error builds up; after a long stall (a
// dragged window, a hidden tab, a sleeping machine) the clock re-bases
// instead of racing to catch up.
#pragma once

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <optional>
#include <utility>

#include "console/backend.h"
#include "console/session.h"

namespace alir {

// The keys that came in to a backend with a real clock, each stamped with
// the virtual time of its arrival, until a step of run_until reaches them.
// The program ran at the moment a step began without the keys still to
// come, so they enter the buffer one ms later at the earliest: a replay of
// the stamps hands them over after the program ran at that moment too. A
// key that a step cannot reach so waits for the next one.
class ArrivedKeys {
 public:
  void add(VirtualMs at, KeyStroke key) { keys_.emplace_back(at, key); }
  void clear() { keys_.clear(); }
  // A step of run_until(t) begins.
  void begin_step(VirtualMs t) {
    earliest_ = reached_ + 1;
    reached_ = std::max(reached_, t);
    end_ = t;
  }
  // Delivers to host the keys the step reaches, or only the first of them
  // when the step stops there (a key wait); gives the last one's stamp.
  std::optional<VirtualMs> deliver(BackendHost& host, bool first_only) {
    std::optional<VirtualMs> last;
    while (!keys_.empty()) {
      const VirtualMs at = std::max(keys_.front().first, earliest_);
      if (at > end_) break;
      host.deliver_key(at, keys_.front().second);
      keys_.pop_front();
      last = at;
      if (first_only) {
        reached_ = at;
        break;
      }
    }
    return last;
  }

 private:
  std::deque<std::pair<VirtualMs, KeyStroke>> keys_;
  VirtualMs reached_ = 0;  // where the program has run
  VirtualMs earliest_ = 1;
  VirtualMs end_ = 0;
};

class PaceClock {
 public:
  struct Pace {
    double ahead_ms;      // sleep only when the deadline is further ahead than this
    double min_sleep_ms;  // and then until at least this long after the last wake-up
  };
  struct Policy {
    Pace frame;
    Pace idle;
    Pace key_wait;  // the program only waits for a key, and a key ends the sleep
    // A program that computes without a wait still gives the thread back
    // this often, so that frames are painted and keys come in (the page).
    std::optional<double> max_busy_ms;
    // How far the answer to a key that a key wait handed over may run ahead
    // of the clock, so that its echo goes out at once; none: it keeps the
    // deadlines.
    std::optional<VirtualMs> answer_ms;
    double stall_ms = 250;
  };

  // The window: frames at their deadlines; idle time at most kWindowBatchMs
  // behind, about a hundred wake-ups a second at most; the answer to a key
  // up to a frame ahead.
  static constexpr double kWindowBatchMs = 10;
  static constexpr Policy window() {
    return {{0, 0}, {0, kWindowBatchMs}, {0, kWindowBatchMs}, std::nullopt, kFrameMs};
  }
  // The page: as the window, but its key waits sleep to their deadlines (a
  // key ends them), and a program that computes without a wait gives the
  // thread back every kPageMaxBusyMs. Its answer to a key keeps the
  // deadlines: the browser paints at its next frame anyway, and running
  // ahead would change which keys of a burst typed in the key's pass come
  // before what the program does at the end of that pass.
  static constexpr double kPageBatchMs = 10;
  static constexpr double kPageMaxBusyMs = 50;
  static constexpr Policy page() { return {{0, 0}, {0, kPageBatchMs}, {0, 0}, kPageMaxBusyMs, std::nullopt}; }

  PaceClock(double now, Policy policy) : policy_(policy), origin_(now), last_yield_(now) {}

  // Before a frame or a sound at virtual time t may go out at real time now:
  // how long to sleep, or nothing to go on at once.
  std::optional<double> sleep_before_frame(VirtualMs t, double now) { return sleep_before(t, now, policy_.frame); }
  // The same before virtual time t may be reached with nothing new to show.
  std::optional<double> sleep_before_idle(VirtualMs t, double now) {
    return t <= answer_until_ ? std::nullopt : sleep_before(t, now, policy_.idle);
  }
  // The same in a key wait: the sleep ends at t's deadline or with a key.
  std::optional<double> sleep_before_key(VirtualMs t, double now) {
    return t <= answer_until_ ? std::nullopt : sleep_before(t, now, policy_.key_wait);
  }
  // The backend has slept and goes on at real time now. (A key that ends a
  // sleep early is no wake-up of the pace: the sleep goes on to its end.)
  void woke(double now) { last_yield_ = now; }

  // A key wait handed the program a key at virtual time at. Until the
  // answer to it is shown, and for the policy's answer_ms at most, time is
  // not slept: the program sees the key at the end of its pass, up to a
  // pass after it came, and its echo need not wait that long. The keys that
  // come meanwhile enter after the moment the program has reached, as ever.
  void key_handed(VirtualMs at) {
    if (policy_.answer_ms) answer_until_ = std::max(answer_until_, at + *policy_.answer_ms);
  }
  // Before a frame at virtual time t goes out at real time now; changes: it
  // shows a changed screen, not only a turn of the blink. A frame keeps its
  // deadline, but in the answer to a key: there it goes out at once, or once
  // the last frame that changed the screen has been up for kFrameMs when
  // that comes before its deadline, so no change is cut short.
  std::optional<double> sleep_before_shown(VirtualMs t, double now, bool changes) {
    if (t > answer_until_) return sleep_before_frame(t, now);
    const double out = changes ? std::min(deadline(t), last_change_ + kFrameMs) : now;
    return out > now ? std::optional(out - now) : std::nullopt;
  }
  // A frame went out at real time now; one that changes the screen answers
  // the key.
  void shown(double now, bool changes) {
    if (!changes) return;
    last_change_ = now;
    answer_until_ = std::numeric_limits<VirtualMs>::min();
  }
  // The virtual time that real time now stands for: a key's stamp.
  VirtualMs virtual_at(double now) const { return static_cast<VirtualMs>(std::floor(now - origin_)); }
  // The real time at which virtual time t is due.
  double deadline(VirtualMs t) const { return origin_ + static_cast<double>(t); }

 private:
  std::optional<double> sleep_before(VirtualMs t, double now, Pace pace) {
    double due = deadline(t);
    if (now > due + policy_.stall_ms) {
      origin_ += now - due;
      due = now;
    }
    if (due - now > pace.ahead_ms) return std::max(due, last_yield_ + pace.min_sleep_ms) - now;
    if (policy_.max_busy_ms && now - last_yield_ > *policy_.max_busy_ms) return 0.0;
    return std::nullopt;
  }

  Policy policy_;
  double origin_;      // the real clock (ms) at virtual time 0
  double last_yield_;  // when the backend last slept
  VirtualMs answer_until_ = std::numeric_limits<VirtualMs>::min();
  double last_change_ = std::numeric_limits<double>::lowest();  // when a changed screen last went out
};

}  // namespace alir
