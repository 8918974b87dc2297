// The web page's backend: the screen drawn into the page's canvas, keys from
// the page's keyboard events (mapped by key_map), the speaker through Web
// Audio, and virtual time that follows the page's clock by deadlines (the
// paced run loop at PaceClock's page pace).
// Built only with emscripten; the page's scripts (web/picture.js, keys.js,
// sound.js) provide the canvas, the key queue and the sound.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "console/backend.h"
#include "console/backend/paced_backend.h"

namespace alir {

class BrowserBackend final : public PacedBackend {
 public:
  // The clock starts now; the time of day is the page's.
  BrowserBackend();

  void present(const Screen& screen, VirtualMs t, bool blink_on, int cursor_row, int cursor_col) override;
  void speaker(const SpeakerCommand& command) override;
  int start_time_of_day() const override { return start_time_; }

  // The virtual time the page's clock stands for now.
  VirtualMs clock_now() const { return virtual_now(); }

  // Types key for the page once the program waits for a key with every key
  // typed before read, on a screen `when` accepts: only the one waiting
  // then reads it (F5 for the menu when the word list changed).
  void type_when_waiting(KeyStroke key, std::function<bool(const Screen&)> when) {
    asked_ = AskedKey{key, std::move(when)};
  }

 private:
  struct AskedKey {
    KeyStroke key;
    std::function<bool(const Screen&)> when;
  };

  double real_ms() const override;
  void take_keys() override;
  void sleep(int ms, bool key_ends) override;

  int start_time_ = 0;
  bool slept_ = true;      // the page's handlers may have queued keys since the last look
  bool key_wait_ = false;  // the last sleep was a key wait's
  std::optional<AskedKey> asked_;
  std::vector<std::uint8_t> rgba_;
};

}  // namespace alir
