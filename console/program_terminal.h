// A program's screen and keyboard, as the session sees them: the screen and
// cursor to show, how they blink, and the buffer that takes the keys. The
// program's console is one, privately, so the session reaches nothing else
// of it and no game reaches this; the session calls it at every pass, so
// nothing here is virtual.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>

#include "console/backend.h"
#include "console/key.h"
#include "console/screen.h"

namespace alir {

inline constexpr std::size_t kKeyBufferSize = 15;
inline constexpr VirtualMs kBlinkMs = 267;  // the PC's cursor blinks about twice a second

class ProgramTerminal {
 public:
  const Screen& screen() const { return screen_; }
  // Whether the picture changes with the blink phase (the cursor, blinking
  // cells), the phase at t, and when it turns next after t. The blinking
  // keeps time from the program's start, so that a program run after
  // another one wakes up at the same moments as when it runs alone.
  bool blinks() const { return !screen_.is_graphics() && (!cursor_hidden_ || screen_.has_blinking_cells()); }
  bool blink_on(VirtualMs t) const { return ((t - started_at_) / kBlinkMs) % 2 == 0; }
  VirtualMs next_blink(VirtualMs t) const { return started_at_ + ((t - started_at_) / kBlinkMs + 1) * kBlinkMs; }
  // Where the cursor is shown: row 0 when it is not.
  int shown_cursor_row() const {
    const bool cursor = !screen_.is_graphics() && !cursor_hidden_ && col_ <= screen_.columns();
    return cursor ? row_ : 0;
  }
  int shown_cursor_col() const { return col_; }
  bool key_waiting() const { return pending_scan_.has_value() || !buffer_.empty(); }
  // Gives false when the buffer is full.
  bool take_key(KeyStroke key) {
    if (buffer_.size() >= kKeyBufferSize) return false;
    buffer_.push_back(key);
    return true;
  }
  // The screen a program it started left, shown until this one draws.
  void keep_screen(Screen screen) { screen_ = std::move(screen); }

 protected:
  explicit ProgramTerminal(VirtualMs started_at) : started_at_(started_at) {}
  ~ProgramTerminal() = default;

  Screen screen_;
  int row_ = 1;
  int col_ = 1;
  bool cursor_hidden_ = false;
  std::deque<KeyStroke> buffer_;
  std::optional<std::uint8_t> pending_scan_;
  VirtualMs started_at_;
};

}  // namespace alir
