/*
 * Looks for a window manager once, at construction, and keeps the display and window handles only
 * when an X11 window has none. Those handles are the switch for fit, which returns at once without
 * them. The build without Xlib gets empty bodies.
 */
#include "console/backend/unmanaged_x.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace alir {

#if defined(SDL_VIDEO_DRIVER_X11) && defined(ALIR_HAVE_X11)

UnmanagedX::UnmanagedX(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  Display* display = info.info.x11.display;
  // A manager that follows the desktop's conventions names itself here.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  // Success alone proves nothing: Xlib also returns it for a property that is absent, with a count
  // of 0. A None atom means the name is unknown to the server, so the query is skipped.
  const bool managed = check != None &&
                       XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, AnyPropertyType,
                                          &type, &format, &count, &left, &data) == Success &&
                       count > 0;
  if (data) XFree(data);
  if (managed) return;
  display_ = display;
  window_ = info.info.x11.window;
}

void UnmanagedX::fit(SDL_Window* window) const {
  if (!display_) return;
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  SDL_Rect bounds{};
  if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) &&
      SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &bounds) == 0) {
    x = bounds.x;
    y = bounds.y;
  } else {
    SDL_GetWindowPosition(window, &x, &y);
  }
  auto* display = static_cast<Display*>(display_);
  XMoveResizeWindow(display, window_, x, y, static_cast<unsigned>(w), static_cast<unsigned>(h));
  // Xlib buffers requests; the flush sends this one now.
  XFlush(display);
}

#else

UnmanagedX::UnmanagedX(SDL_Window*) {}
void UnmanagedX::fit(SDL_Window*) const {}

#endif

}  // namespace alir
