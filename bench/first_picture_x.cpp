// The time a program takes to its first picture, seen from outside: the
// first moment a window of its process (_NET_WM_PID) is mapped and shows
// more than one colour. The program was started by the caller, which passes
// its process and the moment it started it.
//
// bench_first_picture_x PID START_NS
//   START_NS: CLOCK_REALTIME in ns when the program was started (date +%s%N).
// Prints the ms from START_NS to the first picture; exits 2 when none came
// within a minute.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

// The windows of process pid, at any depth under the root.
void windows_of(Display* display, Window window, unsigned long pid, Atom pid_atom, std::vector<Window>& found) {
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after, &data) ==
          Success &&
      data) {
    if (items == 1 && format == 32 && *reinterpret_cast<unsigned long*>(data) == pid) found.push_back(window);
    XFree(data);
  }
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return;
  for (unsigned i = 0; i < count; ++i) windows_of(display, children[i], pid, pid_atom, found);
  if (children) XFree(children);
}

// Whether the window is on screen and shows more than one colour.
bool shows_a_picture(Display* display, Window window) {
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return false;
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (!image) return false;
  const unsigned long first = XGetPixel(image, 0, 0);
  bool picture = false;
  for (int y = 0; y < image->height && !picture; y += 2) {
    for (int x = 0; x < image->width && !picture; x += 2) picture = XGetPixel(image, x, y) != first;
  }
  XDestroyImage(image);
  return picture;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s PID START_NS\n", argv[0]);
    return 2;
  }
  const unsigned long pid = std::strtoul(argv[1], nullptr, 10);
  const std::chrono::system_clock::time_point start{
      std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::nanoseconds(std::atoll(argv[2])))};
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "first picture: no X display (run under Xvfb)\n");
    return 2;
  }
  // Errors of windows that go away while they are looked at are no errors here.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", False);
  const auto limit = std::chrono::system_clock::now() + std::chrono::minutes(1);
  while (std::chrono::system_clock::now() < limit) {
    std::vector<Window> windows;
    windows_of(display, DefaultRootWindow(display), pid, pid_atom, windows);
    for (const Window window : windows) {
      if (!shows_a_picture(display, window)) continue;
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::system_clock::now() - start).count();
      std::printf("%.0f\n", ms);
      XCloseDisplay(display);
      return 0;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  std::fprintf(stderr, "first picture: no picture from process %lu within a minute\n", pid);
  XCloseDisplay(display);
  return 2;
}
