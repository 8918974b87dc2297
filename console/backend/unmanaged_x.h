// Under X with no window manager nobody carries out a request for full
// screen: SDL then takes the window for the size it asked for while the X
// window keeps its own, and a picture drawn for the first is cropped by the
// second. There the window backend does the manager's part: it gives the X
// window the place and size SDL believes it has. Elsewhere (a manager, another
// window system, a build without Xlib) this does nothing.
#pragma once

struct SDL_Window;

namespace alir {

class UnmanagedX {
 public:
  explicit UnmanagedX(SDL_Window* window);
  // No window manager runs: the window's size is ours to set.
  bool active() const { return display_ != nullptr; }
  // Gives the X window the place and size SDL believes it has: the display's
  // in full screen.
  void fit(SDL_Window* window) const;

 private:
  void* display_ = nullptr;   // the X display, when active
  unsigned long window_ = 0;  // the X window
};

}  // namespace alir
