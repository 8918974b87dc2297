// What the session needs of the program running on it: the screen and
// cursor to show, how they blink, and the keyboard buffer that takes the
// keys. The program's console implements it privately, so the session
// reaches nothing else of it and no game reaches this.
#pragma once

#include "console/backend.h"
#include "console/key.h"
#include "console/screen.h"

namespace alir {

class RunningProgram {
 public:
  virtual const Screen& screen() const = 0;
  // Whether the picture changes with the blink phase (the cursor, blinking
  // cells), the phase at t, and when it turns next after t.
  virtual bool blinks() const = 0;
  virtual bool blink_on(VirtualMs t) const = 0;
  virtual VirtualMs next_blink(VirtualMs t) const = 0;
  // Where the cursor is shown: row 0 when it is not.
  virtual int shown_cursor_row() const = 0;
  virtual int shown_cursor_col() const = 0;
  virtual bool key_waiting() const = 0;
  // Gives false when the buffer is full.
  virtual bool take_key(KeyStroke key) = 0;
  // The screen a program it started left, shown until this one draws.
  virtual void keep_screen(Screen screen) = 0;

 protected:
  ~RunningProgram() = default;
};

}  // namespace alir
