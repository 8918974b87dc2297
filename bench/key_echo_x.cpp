// Key to screen from outside a program: a key pressed through the X server
// (XTest), as a keyboard would, and the window's pixels read back (XShm)
// until they change. The clock starts before the key leaves for the server,
// so the figure holds the server, the program's wait for events, its frame
// and its drawing. The keys are typed one at a time, each after its echo and
// a random gap, so that they fall at every moment of the program's waits.
//
// bench_key_echo_x NAME WINDOW KEYS [CELLS] [COUNT]
//   WINDOW: the X window's id; KEYS: X key names typed in turn (Down, or
//   a,BackSpace); CELLS: COLUMNS,ROW,FIRST,LAST, the text cells that the
//   echo changes (only their upper six pixel rows, where a cursor never
//   is), or the whole window when left out; COUNT: keys typed (200).
// Prints p50 and p99 with their goals; exits 1 naming the goals it missed,
// 2 when it cannot measure.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "console/backend/window_picture.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kGoalP50Ms = 5;
constexpr double kGoalP99Ms = 8;
// A key whose echo has not come by then is counted as never shown.
constexpr auto kEchoTimeout = std::chrono::milliseconds(500);

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The window pixels of text cells FIRST to LAST of ROW on a screen of
// COLUMNS, upper six of their eight rows, as the window letterboxes it.
Rect cells_rect(const std::string& cells, int window_width, int window_height) {
  int columns = 0;
  int row = 0;
  int first = 0;
  int last = 0;
  if (std::sscanf(cells.c_str(), "%d,%d,%d,%d", &columns, &row, &first, &last) != 4 || columns <= 0) {
    throw std::invalid_argument("CELLS is COLUMNS,ROW,FIRST,LAST: " + cells);
  }
  const alir::PictureArea area = alir::picture_area(window_width, window_height, false);
  const int frame_width = columns * 8;
  const int x0 = area.x + (first - 1) * 8 * area.width / frame_width;
  const int x1 = area.x + last * 8 * area.width / frame_width;
  const int y0 = area.y + (row - 1) * 8 * area.height / 200;
  const int y1 = area.y + ((row - 1) * 8 + 6) * area.height / 200;
  return {x0, y0, x1 - x0, y1 - y0};
}

class WindowPixels {
 public:
  WindowPixels(Display* display, Window window, Rect rect) : display_(display), window_(window), rect_(rect) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    image_ = XShmCreateImage(display, attributes.visual, static_cast<unsigned>(attributes.depth), ZPixmap, nullptr,
                             &shm_, static_cast<unsigned>(rect.width), static_cast<unsigned>(rect.height));
    if (!image_) throw std::runtime_error("no shared-memory image");
    shm_.shmid =
        shmget(IPC_PRIVATE, static_cast<std::size_t>(image_->bytes_per_line * image_->height), IPC_CREAT | 0600);
    shm_.shmaddr = image_->data = static_cast<char*>(shmat(shm_.shmid, nullptr, 0));
    shm_.readOnly = False;
    XShmAttach(display, &shm_);
    XSync(display, False);
    shmctl(shm_.shmid, IPC_RMID, nullptr);  // gone once both have let go
  }
  ~WindowPixels() {
    XShmDetach(display_, &shm_);
    XDestroyImage(image_);
    shmdt(shm_.shmaddr);
  }
  WindowPixels(const WindowPixels&) = delete;
  WindowPixels& operator=(const WindowPixels&) = delete;

  std::vector<char> read() {
    if (!XShmGetImage(display_, window_, image_, rect_.x, rect_.y, AllPlanes)) {
      throw std::runtime_error("cannot read the window");
    }
    return {image_->data, image_->data + image_->bytes_per_line * image_->height};
  }
  bool differs(const std::vector<char>& before) {
    XShmGetImage(display_, window_, image_, rect_.x, rect_.y, AllPlanes);
    return std::memcmp(before.data(), image_->data, before.size()) != 0;
  }

 private:
  Display* display_;
  Window window_;
  Rect rect_;
  XImage* image_ = nullptr;
  XShmSegmentInfo shm_{};
};

std::vector<KeyCode> key_codes(Display* display, const std::string& names) {
  std::vector<KeyCode> codes;
  std::stringstream list(names);
  for (std::string name; std::getline(list, name, ',');) {
    const KeySym sym = XStringToKeysym(name.c_str());
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(display, sym);
    if (code == 0) throw std::invalid_argument("no such key: " + name);
    codes.push_back(code);
  }
  return codes;
}

double percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

double ms_between(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4 || argc > 6) {
    std::fprintf(stderr, "usage: %s NAME WINDOW KEYS [COLUMNS,ROW,FIRST,LAST] [COUNT]\n", argv[0]);
    return 2;
  }
  const std::string name = argv[1];
  try {
    Display* display = XOpenDisplay(nullptr);
    if (!display) throw std::runtime_error("no X display (run under Xvfb)");
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor) || !XShmQueryExtension(display)) {
      throw std::runtime_error("the X server lacks XTest or XShm");
    }
    const auto window = static_cast<Window>(std::strtoul(argv[2], nullptr, 0));
    const std::vector<KeyCode> keys = key_codes(display, argv[3]);
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes)) throw std::runtime_error("no such window");
    const Rect rect = argc >= 5 && std::strcmp(argv[4], "-") != 0
                          ? cells_rect(argv[4], attributes.width, attributes.height)
                          : Rect{0, 0, attributes.width, attributes.height};
    const int count = argc == 6 ? std::atoi(argv[5]) : 200;
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    std::vector<double> ms;
    int unseen = 0;
    {
      WindowPixels pixels(display, window, rect);
      std::mt19937 random(7);
      for (int i = 0; i < count; ++i) {
        std::this_thread::sleep_for(std::chrono::microseconds(30000 + random() % 100000));
        const std::vector<char> before = pixels.read();
        const KeyCode key = keys[static_cast<std::size_t>(i) % keys.size()];
        const auto sent = Clock::now();
        XTestFakeKeyEvent(display, key, True, CurrentTime);
        XFlush(display);
        bool seen = false;
        auto now = sent;
        while (!seen && now - sent < kEchoTimeout) {
          seen = pixels.differs(before);
          now = Clock::now();
        }
        XTestFakeKeyEvent(display, key, False, CurrentTime);
        XFlush(display);
        if (seen) {
          ms.push_back(ms_between(sent, now));
        } else {
          ++unseen;
        }
      }
    }
    XCloseDisplay(display);
    if (ms.empty()) throw std::runtime_error("no key was echoed");

    const double p50 = percentile(ms, 0.5);
    const double p99 = percentile(ms, 0.99);
    std::printf(
        "%s: %zu keys; key to screen p50 %.2f ms (goal <= %.0f), p99 %.2f ms (goal <= %.0f), max %.1f ms; "
        "keys never echoed %d (goal 0)\n",
        name.c_str(), ms.size(), p50, kGoalP50Ms, p99, kGoalP99Ms, percentile(ms, 1), unseen);
    std::string missed;
    if (p50 > kGoalP50Ms) missed += " " + name + " p50";
    if (p99 > kGoalP99Ms) missed += " " + name + " p99";
    if (unseen > 0) missed += " " + name + " every key echoed";
    if (missed.empty()) return 0;
    std::printf("missed:%s\n", missed.c_str());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", name.c_str(), e.what());
    return 2;
  }
}
