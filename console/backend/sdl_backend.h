// The window backend: the screen in a resizable SDL window at 4:3,
// letterboxed; virtual time follows the real clock by deadlines (the paced
// run loop at PaceClock's window pace: the program sleeps in the window's
// event queue, so a key wakes it at once); the speaker as a square wave.
// Alt+Enter toggles full screen, F12 saves a screenshot. A hang-up (SIGHUP)
// ends the session as closing the window does, as SDL already makes of
// SIGINT and SIGTERM.
#pragma once

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include "console/backend.h"
#include "console/backend/paced_backend.h"
#include "console/backend/window_picture.h"
#include "console/render.h"

namespace alir {

struct WindowOptions {
  std::string title = "alir";
  bool fullscreen = false;
  int scale = 3;  // the window is 320 * scale by 240 * scale
  bool mute = false;
  bool pixel_exact = false;  // whole multiples of 320x200 instead of 4:3
};

// No display to open a window on.
struct NoDisplay : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class SdlBackend final : public PacedBackend {
 public:
  explicit SdlBackend(const WindowOptions& options);  // throws NoDisplay
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  void present(const Screen& screen, VirtualMs t, bool blink_on, int cursor_row, int cursor_col) override;
  void speaker(const SpeakerCommand& command) override;
  int start_time_of_day() const override { return start_time_; }

  // Whether the sound device is open now (it is closed in a long silence).
  bool sound_device_open() const;
  // What the window shows now.
  RgbImage read_window();
  // A short message in the title bar and over the bottom of the picture for
  // a few seconds (what F12 did, a recording that failed); the screen model
  // and the screenshots never hold it.
  void show_message(const std::string& text);

 private:
  struct Impl;
  double real_ms() const override;
  void take_keys() override;
  void sleep(int ms, bool key_ends) override;
  // Takes the window's events: waits up to timeout_ms for the first one (0:
  // none waited for). Gives true when a key came.
  bool handle_events(double timeout_ms);
  void redraw();
  void show(const std::vector<RowBand>& bands);
  void draw_message(std::vector<RowBand>& drawn);
  void toggle_fullscreen();
  void take_screenshot();

  std::unique_ptr<Impl> impl_;
  std::chrono::steady_clock::time_point start_;
  double last_pump_ = 0;
  int start_time_ = 0;
};

}  // namespace alir
