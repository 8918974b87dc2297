// The one table of key names: a key script, SDL and the browser name each key
// without text alike, and the script name of a key reads back as that key.
#include "console/backend/key_map.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace alir {
namespace {

TEST(KeyMap, ScriptSdlAndBrowserNamesAgree) {
  struct Row {
    const char* script;
    const char* dom;
    SDL_Keycode sdl;
    KeyStroke pc;
  };
  const Row rows[] = {
      {"ENTER", "Enter", SDLK_RETURN, {13, 0}},
      {"ENTER", "Enter", SDLK_KP_ENTER, {13, 0}},
      {"ESC", "Escape", SDLK_ESCAPE, {27, 0}},
      {"BS", "Backspace", SDLK_BACKSPACE, {8, 0}},
      {"TAB", "Tab", SDLK_TAB, {9, 0}},
      {"UP", "ArrowUp", SDLK_UP, {0, 72}},
      {"DOWN", "ArrowDown", SDLK_DOWN, {0, 80}},
      {"LEFT", "ArrowLeft", SDLK_LEFT, {0, 75}},
      {"RIGHT", "ArrowRight", SDLK_RIGHT, {0, 77}},
      {"HOME", "Home", SDLK_HOME, {0, 71}},
      {"END", "End", SDLK_END, {0, 79}},
      {"PGUP", "PageUp", SDLK_PAGEUP, {0, 73}},
      {"PGDN", "PageDown", SDLK_PAGEDOWN, {0, 81}},
      {"INS", "Insert", SDLK_INSERT, {0, 82}},
      {"DEL", "Delete", SDLK_DELETE, {0, 83}},
      {"F1", "F1", SDLK_F1, {0, 59}},
      {"F5", "F5", SDLK_F5, {0, 63}},
      {"F10", "F10", SDLK_F10, {0, 68}},
      {"F11", "F11", SDLK_F11, {0, 133}},
      {"F12", "F12", SDLK_F12, {0, 134}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.script);
    EXPECT_EQ(key_from_name(row.script), row.pc);
    EXPECT_EQ(key_from_sdl_name(SDL_GetKeyName(row.sdl)), row.pc);
    EXPECT_EQ(key_from_dom_name(row.dom), row.pc);
    EXPECT_EQ(key_name(row.pc), row.script);
  }
}

TEST(KeyMap, KeysWithTextAndUnknownNames) {
  // Space comes as typed text in a window and a page: a key name as well would
  // type it twice.
  EXPECT_EQ(key_from_name("SPACE"), (KeyStroke{32, 0}));
  EXPECT_EQ(key_from_sdl_name(SDL_GetKeyName(SDLK_SPACE)), std::nullopt);
  EXPECT_EQ(key_from_dom_name(" "), std::nullopt);
  EXPECT_EQ(key_from_sdl_name(SDL_GetKeyName(SDLK_a)), std::nullopt);
  EXPECT_EQ(key_from_name("CTRL-L"), (KeyStroke{12, 0}));
  EXPECT_EQ(key_name(KeyStroke{12, 0}), "CTRL-L");
  for (const char* unknown : {"", "CTRL-l", "CTRL-1", "F13", "F0", "Enter", "Return", "enter"}) {
    EXPECT_EQ(key_from_name(unknown), std::nullopt) << unknown;
  }
  EXPECT_EQ(key_name(KeyStroke{'a', 0}), "");
}

}  // namespace
}  // namespace alir
