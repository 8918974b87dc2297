// The one table of key names: a key script, SDL and the browser name each key
// without text alike, and the script name of a key reads back as that key.
#include "console/backend/key_map.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace alir {
namespace {

TEST(KeyMap, ScriptSdlAndBrowserNamesAgree) {
  struct Row {
    SDL_Keycode sdl;
    const char* dom;
    const char* script;
    KeyStroke pc;
  };
  const Row rows[] = {
      {SDLK_RETURN, "Enter", "ENTER", {13, 0}},
      {SDLK_KP_ENTER, "Enter", "ENTER", {13, 0}},
      {SDLK_ESCAPE, "Escape", "ESC", {27, 0}},
      {SDLK_BACKSPACE, "Backspace", "BS", {8, 0}},
      {SDLK_TAB, "Tab", "TAB", {9, 0}},
      {SDLK_UP, "ArrowUp", "UP", {0, 72}},
      {SDLK_DOWN, "ArrowDown", "DOWN", {0, 80}},
      {SDLK_LEFT, "ArrowLeft", "LEFT", {0, 75}},
      {SDLK_RIGHT, "ArrowRight", "RIGHT", {0, 77}},
      {SDLK_HOME, "Home", "HOME", {0, 71}},
      {SDLK_END, "End", "END", {0, 79}},
      {SDLK_PAGEUP, "PageUp", "PGUP", {0, 73}},
      {SDLK_PAGEDOWN, "PageDown", "PGDN", {0, 81}},
      {SDLK_INSERT, "Insert", "INS", {0, 82}},
      {SDLK_DELETE, "Delete", "DEL", {0, 83}},
      {SDLK_F1, "F1", "F1", {0, 59}},
      {SDLK_F5, "F5", "F5", {0, 63}},
      {SDLK_F10, "F10", "F10", {0, 68}},
      {SDLK_F11, "F11", "F11", {0, 133}},
      {SDLK_F12, "F12", "F12", {0, 134}},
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
