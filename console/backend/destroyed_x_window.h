// A window that another program destroys (X DestroyWindow, as `xdotool
// windowclose` does) is closed as the player would close it: the session
// ends, and the game in progress is kept as interrupted. Xlib would
// otherwise end the program at the first request made on the window gone
// (BadWindow), SDL's own wake-ups included. Elsewhere (another window
// system, a build without Xlib) this does nothing.
#pragma once

union SDL_Event;
struct SDL_Window;

namespace alir {

class DestroyedXWindow {
 public:
  // Made before SDL starts its video, so that SDL's own error handler passes
  // Xlib's errors on to this one, and puts this one back when it ends.
  DestroyedXWindow();
  // After SDL has ended: the errors go to the handler before.
  ~DestroyedXWindow();
  DestroyedXWindow(const DestroyedXWindow&) = delete;
  DestroyedXWindow& operator=(const DestroyedXWindow&) = delete;

  // Watches the window: its destruction comes as an event, and a request
  // that finds it gone (BadWindow, BadDrawable) means the same.
  void watch(SDL_Window* window);
  // Whether the window is gone, once this event is seen.
  bool gone(const SDL_Event& event) const;
  bool gone() const;
};

}  // namespace alir
