// The web page's backend: the screen drawn into the page's canvas, keys from
// the page's keyboard events (mapped by key_map), the speaker through Web
// Audio, and virtual time that follows the page's clock by deadlines.
// Built only with emscripten; the page's scripts (web/picture.js, keys.js,
// sound.js) provide the canvas, the key queue and the sound.
#pragma once

#include <cstdint>
#include <vector>

#include "console/backend.h"
#include "console/backend/pace_clock.h"

namespace alir {

class BrowserBackend final : public Backend {
 public:
  // The clock starts now; the time of day is the page's.
  BrowserBackend();

  void attach(BackendHost& host) override { host_ = &host; }
  void run_until(VirtualMs t) override { run(t, false); }
  bool runs_key_waits() const override { return true; }
  VirtualMs run_until_key(VirtualMs t) override { return run(t, true); }
  void present(const Screen& screen, VirtualMs t, bool blink_on, int cursor_row, int cursor_col) override;
  void speaker(const SpeakerCommand& command) override;
  int start_time_of_day() const override { return start_time_; }

  // Keeps the last screen up until a key is pressed.
  void hold_until_key();
  // The virtual time the page's clock stands for now.
  VirtualMs clock_now() const;

 private:
  void take_keys();
  // Runs to t, or to the first key delivered when stop_at_key; gives the
  // time reached.
  VirtualMs run(VirtualMs t, bool stop_at_key);
  // A key typed meanwhile ends the sleep when key_ends.
  void sleep_ms(double ms, bool key_ends = false);
  // Sleeps until virtual time t is due on the page's clock: what goes out at
  // t is never early.
  void keep_deadline(VirtualMs t);

  BackendHost* host_ = nullptr;
  PaceClock clock_;
  ArrivedKeys keys_;
  int start_time_ = 0;
  bool key_seen_ = false;
  bool slept_ = true;  // the page's handlers may have queued keys since the last look
  std::vector<std::uint8_t> rgba_;
};

}  // namespace alir
