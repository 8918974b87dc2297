// The window backend with SDL's offscreen driver: frames shown at 4:3,
// letterboxed, keys mapped to PC codes, the closed window.
#include "console/backend/sdl_backend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "console/console.h"
#include "console/program_end.h"

namespace alir {
namespace {

class SdlBackendTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  SdlBackendTest() : backend(WindowOptions{"test", false, 2, false, false}), session(backend), console(session) {}

  void push_text(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, utf8, sizeof event.text.text);
    SDL_PushEvent(&event);
  }
  void push_key(SDL_Keycode code, Uint16 mod = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    event.key.keysym.mod = mod;
    SDL_PushEvent(&event);
  }

  SdlBackend backend;
  Session session;
  Console console;
};

TEST_F(SdlBackendTest, TheScreenFillsA4By3AreaOfTheWindow) {
  console.graphics_mode();
  console.select_palette(3);
  console.fill_box(0, 0, 159, 199, 3);  // the left half white
  console.pause_ms(20);
  const RgbImage window = backend.read_window();
  ASSERT_EQ(window.width, 640);
  ASSERT_EQ(window.height, 480);
  auto at = [&](int x, int y) { return window.pixels[static_cast<std::size_t>(y * window.width + x)]; };
  EXPECT_EQ(at(5, 5), 0xFFFFFFu);
  EXPECT_EQ(at(315, 475), 0xFFFFFFu);
  EXPECT_EQ(at(325, 5), 0x000000u);
  // A wide window: the picture keeps its shape, with bars at the sides.
  SDL_Window* window_of_test = nullptr;
  for (Uint32 id = 1; id < 100 && !window_of_test; ++id) window_of_test = SDL_GetWindowFromID(id);
  ASSERT_NE(window_of_test, nullptr);
  SDL_SetWindowSize(window_of_test, 1000, 480);
  console.pause_ms(20);
  const RgbImage wide = backend.read_window();
  ASSERT_EQ(wide.width, 1000);
  auto wide_at = [&](int x, int y) { return wide.pixels[static_cast<std::size_t>(y * wide.width + x)]; };
  EXPECT_EQ(wide_at(10, 240), 0x000000u);   // the bar
  EXPECT_EQ(wide_at(190, 240), 0xFFFFFFu);  // the picture starts at x = 180
  EXPECT_EQ(wide_at(500, 240), 0x000000u);
}

TEST_F(SdlBackendTest, AMessageShowsOverThePictureAndInTheTitleButNotOnTheScreen) {
  console.graphics_mode();
  console.pause_ms(20);
  const std::uint64_t version = session.screen().version();
  backend.show_message("screenshot alir-1.png");
  const RgbImage window = backend.read_window();
  std::set<std::uint32_t> colours;
  for (int y = window.height - 24; y < window.height; ++y) {
    for (int x = 0; x < 200; ++x) colours.insert(window.pixels[static_cast<std::size_t>(y * window.width + x)]);
  }
  EXPECT_EQ(colours, (std::set<std::uint32_t>{0x303030, 0xE0E0E0}));
  EXPECT_EQ(window.pixels[0], 0x000000u) << "the rest of the picture as it was";
  EXPECT_STREQ(SDL_GetWindowTitle(SDL_GetWindowFromID(1)), "test - screenshot alir-1.png");
  EXPECT_EQ(session.screen().version(), version);
}

TEST_F(SdlBackendTest, KeysArriveAsPcCodes) {
  push_text("a");
  push_text("\xC3\xA9");  // é, code 130 on the PC
  push_key(SDLK_RETURN);
  push_key(SDLK_ESCAPE);
  push_key(SDLK_BACKSPACE);
  push_key(SDLK_l, KMOD_LCTRL);
  push_key(SDLK_UP);
  push_key(SDLK_F1);
  // The keys come in at the virtual time of their arrival.
  for (int passes = 0; !console.key_waiting() && passes < 100; ++passes) console.pause_ms(5);
  std::vector<int> codes;
  while (console.key_waiting()) codes.push_back(console.wait_key());
  EXPECT_EQ(codes, (std::vector<int>{'a', 130, 13, 27, 8, 12, 0, 72, 0, 59}));
}

TEST_F(SdlBackendTest, ClosingTheWindowEndsTheSession) {
  SDL_Event event{};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
  EXPECT_THROW(console.pause_ms(5), SessionEnded);
}

}  // namespace
}  // namespace alir
