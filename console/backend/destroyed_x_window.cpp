#include "console/backend/destroyed_x_window.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace alir {

#if defined(SDL_VIDEO_DRIVER_X11) && defined(ALIR_HAVE_X11)

namespace {

// Xlib's error handler has no context of its own, and a program has one
// window at a time.
Window watched = 0;
bool destroyed = false;
XErrorHandler before = nullptr;

// What a request on a window gone meets.
int on_error(Display* display, XErrorEvent* error) {
  if (watched != 0 && error->resourceid == watched &&
      (error->error_code == BadWindow || error->error_code == BadDrawable)) {
    destroyed = true;
    return 0;
  }
  return before ? before(display, error) : 0;
}

}  // namespace

DestroyedXWindow::DestroyedXWindow() { before = XSetErrorHandler(on_error); }

DestroyedXWindow::~DestroyedXWindow() {
  XSetErrorHandler(before);
  watched = 0;
  destroyed = false;
}

void DestroyedXWindow::watch(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  watched = info.info.x11.window;
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool DestroyedXWindow::gone(const SDL_Event& event) const {
  if (watched != 0 && event.type == SDL_SYSWMEVENT && event.syswm.msg->subsystem == SDL_SYSWM_X11) {
    const XEvent& x = event.syswm.msg->msg.x11.event;
    if (x.type == DestroyNotify && x.xdestroywindow.window == watched) destroyed = true;
  }
  return destroyed;
}

bool DestroyedXWindow::gone() const { return destroyed; }

#else

DestroyedXWindow::DestroyedXWindow() = default;
DestroyedXWindow::~DestroyedXWindow() = default;
void DestroyedXWindow::watch(SDL_Window*) {}
bool DestroyedXWindow::gone(const SDL_Event&) const { return false; }
bool DestroyedXWindow::gone() const { return false; }

#endif

}  // namespace alir
