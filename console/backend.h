// Where the console meets the world. A backend lets virtual time run, feeds
// the keys that come in meanwhile, shows frames and drives the speaker.
#pragma once

#include <cstdint>

#include "console/key.h"
#include "console/screen.h"

namespace alir {

using VirtualMs = std::int64_t;

struct SpeakerCommand {
  enum class Kind { tone, silence, beep } kind = Kind::silence;
  int hz = 0;
};

// What a backend may ask of the console it serves.
class BackendHost {
 public:
  virtual ~BackendHost() = default;
  // A key enters the keyboard buffer now (or is dropped when it is full).
  virtual void deliver_key(KeyStroke key) = 0;
  virtual const Screen& screen() const = 0;
  virtual VirtualMs now() const = 0;
  // The keys the programs of the session have taken from the buffer so far
  // (a key typed into a full buffer is dropped, never read).
  virtual long keys_read() const = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;
  virtual void attach(BackendHost& host) = 0;
  // Lets virtual time run to t (never backwards), delivering the keys that
  // come in. May throw SessionClosed or ReplayStopped.
  virtual void run_until(VirtualMs t) = 0;
  // Shows the screen as it is at virtual time t; blink_on is the phase of
  // blinking text and of the text cursor (cursor_row 0 when none is shown).
  virtual void present(const Screen& screen, VirtualMs t, bool blink_on, int cursor_row, int cursor_col) = 0;
  virtual void speaker(const SpeakerCommand& command) = 0;
  // Seconds since midnight at virtual time 0.
  virtual int start_time_of_day() const = 0;
};

}  // namespace alir
