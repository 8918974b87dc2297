// Where the console meets the world. A backend lets virtual time run, feeds
// the keys that come in meanwhile, shows frames and drives the speaker.
#pragma once

#include <cstdint>
#include <optional>

#include "console/key.h"
#include "console/screen.h"

namespace alir {

using VirtualMs = std::int64_t;

struct SpeakerCommand {
  enum class Kind { tone, silence, beep } kind = Kind::silence;
  int hz = 0;
  VirtualMs at = 0;  // the virtual time the change is made at
};

// What a backend may ask of the session it serves. The session implements
// it privately: no game can reach it.
class BackendHost {
 public:
  virtual ~BackendHost() = default;
  // A key enters the keyboard buffer at virtual time at (or is dropped when
  // the buffer is full). Within run_until(t), at counts as at most t and at
  // least where the step began or the key delivered last.
  virtual void deliver_key(VirtualMs at, KeyStroke key) = 0;
  // What the display shows now.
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
  // The next moment the backend must act at (a scripted key, the end of a
  // wait, a check's time limit), if it knows one: the clock stops there even
  // in the middle of a long pause.
  virtual std::optional<VirtualMs> next_due() const { return std::nullopt; }
  // Lets virtual time run to t (never backwards), delivering the keys that
  // come in; now() reads t meanwhile. May throw SessionEnded.
  virtual void run_until(VirtualMs t) = 0;
  // Whether the backend runs key waits with run_until_key; otherwise the
  // session runs them pass by pass with run_until.
  virtual bool runs_key_waits() const { return false; }
  // As run_until(t), while the program only waits for a key, so nothing
  // changes on screen before one comes: a backend that sleeps sleeps
  // through to t, and stops at the first key it delivers (the others wait
  // for the next step). Gives how far time ran: that key's time, or t.
  virtual VirtualMs run_until_key(VirtualMs t) {
    run_until(t);
    return t;
  }
  // Shows the screen as it is at virtual time t; blink_on is the phase of
  // blinking text and of the text cursor (cursor_row 0 when none is shown).
  virtual void present(const Screen& screen, VirtualMs t, bool blink_on, int cursor_row, int cursor_col) = 0;
  virtual void speaker(const SpeakerCommand& command) = 0;
  // Seconds since midnight at virtual time 0.
  virtual int start_time_of_day() const = 0;
};

}  // namespace alir
