// The run loop that the backends with a real clock (the window, the web
// page) share: virtual time follows the real clock by PaceClock's policy,
// keys are stamped with the virtual time of their arrival and handed over
// when a step reaches them (ArrivedKeys), and a key wait sleeps until its
// end or the first key. A backend supplies its real clock, a look at the
// keys that came and a sleep that a key may end; showing frames and playing
// sounds stay its own. Given those, the loop is pure: it is tested with a
// fake clock.
#pragma once

#include <cmath>

#include "console/backend.h"
#include "console/backend/pace_clock.h"

namespace alir {

class PacedBackend : public Backend {
 public:
  void attach(BackendHost& host) final { host_ = &host; }
  void run_until(VirtualMs t) final { run(t, false); }
  bool runs_key_waits() const final { return true; }
  VirtualMs run_until_key(VirtualMs t) final { return run(t, true); }

  // Keeps the last screen up until a key comes (or the session ends); the
  // keys that came before it and that no step reached are for no program.
  void hold_until_key() {
    const long before = keys_arrived_;
    take_keys();
    while (keys_arrived_ == before) sleep(kHoldSleepMs, true);
    keys_.clear();
  }

 protected:
  explicit PacedBackend(PaceClock::Policy policy) : policy_(policy), clock_(0, policy) {}

  // The real clock, ms.
  virtual double real_ms() const = 0;
  // Takes in the keys that came since the last look (key_arrived), without
  // sleeping; the backend knows how often a look is worth its cost.
  virtual void take_keys() = 0;
  // Sleeps ms, taking in the keys that come meanwhile; when key_ends, the
  // first of them ends the sleep.
  virtual void sleep(int ms, bool key_ends) = 0;

  // Virtual time 0 is now: the backend is ready to run.
  void start_clock() { clock_ = PaceClock(real_ms(), policy_); }
  // A key came in at real time at.
  void key_arrived(double at, KeyStroke key) {
    ++keys_arrived_;
    keys_.add(clock_.virtual_at(at), key);
  }
  long keys_arrived() const { return keys_arrived_; }
  VirtualMs virtual_now() const { return clock_.virtual_at(real_ms()); }
  BackendHost& host() const { return *host_; }

  // Before a frame of virtual time t showing screen goes out: the one place
  // that decides when frames go out, with the run to t before it. A frame
  // goes out once its deadline has come, never before, so that a word
  // flashed for 50 ms is up for 50 ms. The run to t has mostly waited for it
  // already: time that passes with nothing shown is never ahead of the
  // clock, and, slept in batches, may reach t up to a batch late. But in a
  // pace that answers keys (the window's), a key that a key wait hands over
  // is answered at once: nothing is slept until a frame that changes the
  // screen goes out, a frame at most (PaceClock::key_handed), and a frame
  // reached so ahead of the clock goes out at once when no frame that
  // changed the screen went out in the last frame period (a turn of the
  // blink holds nothing back), so a key's echo after a quiet moment is not
  // kept waiting for the end of the pass it came in. What is done here
  // changes only when frames reach the screen, never the virtual clock: the
  // session has run to t, and keys keep the stamps of their arrival, or the
  // moment after the one the program has reached.
  void wait_for_frame(VirtualMs t, const Screen& screen) {
    const bool changes = &screen != shown_screen_ || screen.version() != shown_version_;
    shown_screen_ = &screen;
    shown_version_ = screen.version();
    while (const auto ms = clock_.sleep_before_shown(t, real_ms(), changes)) {
      sleep(whole_ms(*ms), false);
      clock_.woke(real_ms());
    }
    clock_.shown(real_ms(), changes);
  }
  // Before what goes out at virtual time t (the page's sounds): never early.
  void keep_deadline(VirtualMs t) {
    while (const auto ms = clock_.sleep_before_frame(t, real_ms())) {
      sleep(whole_ms(*ms), false);
      clock_.woke(real_ms());
    }
  }

 private:
  // How often a held screen looks at the window: a hang-up is seen at
  // least this often.
  static constexpr int kHoldSleepMs = 100;

  // Both backends' timers count whole ms: a sleep rounded down would wake
  // before its deadline.
  static int whole_ms(double ms) { return static_cast<int>(std::ceil(ms)); }

  // Runs to t, or to the first key delivered when stop_at_key; gives the
  // time reached.
  VirtualMs run(VirtualMs t, bool stop_at_key) {
    keys_.begin_step(t);
    for (;;) {
      take_keys();
      if (const auto at = keys_.deliver(*host_, stop_at_key); at && stop_at_key) {
        clock_.key_handed(*at);
        return *at;
      }
      const auto ms = stop_at_key ? clock_.sleep_before_key(t, real_ms()) : clock_.sleep_before_idle(t, real_ms());
      if (!ms) return t;
      const long before = keys_arrived_;
      sleep(whole_ms(*ms), stop_at_key);
      // A key that ends a sleep early is no wake-up of the pace: the sleep
      // goes on to its end, and the echo of the key is not held back.
      if (!(stop_at_key && keys_arrived_ > before)) clock_.woke(real_ms());
    }
  }

  PaceClock::Policy policy_;
  PaceClock clock_;
  ArrivedKeys keys_;
  BackendHost* host_ = nullptr;
  long keys_arrived_ = 0;
  const Screen* shown_screen_ = nullptr;  // the screen of the last frame, at its version then
  std::uint64_t shown_version_ = 0;
};

}  // namespace alir
