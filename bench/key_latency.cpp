// Key to screen in a real window: the time from a key pushed into the
// window's event queue to the end of presenting the frame that shows its
// echo, over 200 keys typed 40 to 140 ms apart, on a text screen with its
// blinking cursor, then on one without (as in the graphics games). Prints
// p50, p90 and p99 (goal: p99 within one frame, 17 ms), and exits 1 naming
// the goals missed. Run under a display (Xvfb).
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "console/backend/sdl_backend.h"
#include "console/console.h"
#include "console/run_game.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kKeys = 200;         // in each of the two parts
constexpr double kGoalP99Ms = 17;  // a frame

std::mutex lock;
std::vector<Clock::time_point> sent;   // when key i was pushed
std::vector<Clock::time_point> shown;  // when its echo was presented

// The window, and a look at each frame as it goes out: a frame that shows
// the echo of key i (its count on row 1) ends key i's latency.
class Watched final : public alir::Backend {
 public:
  explicit Watched(alir::SdlBackend& inner) : inner_(inner) {}
  void attach(alir::BackendHost& host) override { inner_.attach(host); }
  std::optional<alir::VirtualMs> next_due() const override { return inner_.next_due(); }
  void run_until(alir::VirtualMs t) override { inner_.run_until(t); }
  bool runs_key_waits() const override { return inner_.runs_key_waits(); }
  alir::VirtualMs run_until_key(alir::VirtualMs t) override { return inner_.run_until_key(t); }
  void present(const alir::Screen& screen, alir::VirtualMs t, bool blink, int row, int col) override {
    inner_.present(screen, t, blink, row, col);
    const auto now = Clock::now();
    int echoed = 0;
    for (int c = 1; c <= 3; ++c) {
      const std::uint8_t ch = screen.cell(1, c).ch;
      if (ch >= '0' && ch <= '9') echoed = echoed * 10 + (ch - '0');
    }
    std::lock_guard guard(lock);
    while (static_cast<int>(shown.size()) < echoed) shown.push_back(now);
  }
  void speaker(const alir::SpeakerCommand& command) override { inner_.speaker(command); }
  int start_time_of_day() const override { return inner_.start_time_of_day(); }

 private:
  alir::SdlBackend& inner_;
};

double percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

}  // namespace

int main() {
  using namespace alir;
  try {
    SdlBackend window(WindowOptions{"key latency", false, 3, true, false});
    Watched watched(window);
    Session session(watched);
    std::atomic<bool> ready = false;
    std::thread typist([&] {
      while (!ready) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      std::mt19937 random(7);
      for (int i = 0; i < 2 * kKeys; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(40 + random() % 100));
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        SDL_strlcpy(event.text.text, "x", sizeof event.text.text);
        {
          std::lock_guard guard(lock);
          sent.push_back(Clock::now());
        }
        SDL_PushEvent(&event);
      }
    });
    // A program waiting for keys, as the games' entries do, echoing each.
    run_game(session, [&](Console& console) {
      console.text_mode(40);
      console.pause_ms(200);
      ready = true;
      for (int n = 1; n <= 2 * kKeys; ++n) {
        if (n == kKeys + 1) console.hide_cursor();
        console.wait_key();
        console.move_cursor(1, 1);
        console.write_field(n, 3);
      }
      console.pause_ms(100);
      return 0;
    });
    typist.join();
    std::string missed;
    for (int part = 0; part < 2; ++part) {
      std::vector<double> ms;
      for (std::size_t i = static_cast<std::size_t>(part * kKeys);
           i < static_cast<std::size_t>((part + 1) * kKeys) && i < shown.size(); ++i) {
        ms.push_back(std::chrono::duration<double, std::milli>(shown[i] - sent[i]).count());
      }
      const char* screen = part == 0 ? "cursor blinking" : "no cursor";
      const double p99 = percentile(ms, 0.99);
      std::printf("key to screen, %s: %zu keys; p50 %.1f ms, p90 %.1f ms, p99 %.1f ms (goal: p99 <= %.0f ms)\n", screen,
                  ms.size(), percentile(ms, 0.5), percentile(ms, 0.9), p99, kGoalP99Ms);
      if (p99 > kGoalP99Ms) missed += std::string(missed.empty() ? "" : ", ") + "p99 " + screen;
    }
    if (!missed.empty()) {
      std::printf("goals missed: %s\n", missed.c_str());
      return 1;
    }
    return 0;
  } catch (const NoDisplay& e) {
    std::fprintf(stderr, "key latency: %s (run under a display, e.g. Xvfb)\n", e.what());
    return 1;
  }
}
