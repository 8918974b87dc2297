// The drill clock in a window: 10,000 turn-clock ticks should take 10 s of
// wall time. Prints the measured ratio (goal: within 0.1 % of 1); exits 1
// when it is missed.
#include <chrono>
#include <cmath>
#include <cstdio>

#include "console/backend/sdl_backend.h"
#include "console/console.h"
#include "frame/drill_frame.h"

constexpr double kGoalError = 0.001;

int main() {
  using namespace alir;
  try {
    SdlBackend backend(WindowOptions{"drill clock", false, 2, true, false});
    Session session(backend);
    Console console(session);
    console.graphics_mode();
    console.select_palette(3);
    TurnClock turn_clock;
    turn_clock.start();
    console.pause_ms(100);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 10000; ++i) turn_clock.tick(console);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double ratio = wall / 10.0;
    std::printf("drill clock: 10000 ticks in %.4f s of wall time; ratio %.4f (goal 1 +- %.3f)\n", wall, ratio,
                kGoalError);
    if (std::fabs(ratio - 1) > kGoalError) {
      std::printf("goal missed: the drill clock's ratio\n");
      return 1;
    }
    return 0;
  } catch (const NoDisplay& e) {
    std::fprintf(stderr, "drill clock: %s (set DISPLAY, or SDL_VIDEODRIVER=offscreen)\n", e.what());
    return 1;
  }
}
