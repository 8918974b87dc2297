// From the keys of a modern keyboard, and from the key names of key scripts,
// to the PC's key codes. Each backend names its keys in its own terms; the
// table of names is here, once.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/key.h"

namespace alir {

// The key names of key scripts: ENTER ESC BS TAB SPACE, CTRL-A..CTRL-Z,
// F1..F12, UP DOWN LEFT RIGHT HOME END PGUP PGDN INS DEL.
std::optional<KeyStroke> key_from_name(std::string_view name);
// The script name of a key, or empty when it has none.
std::string key_name(KeyStroke key);

// The keys without text, by the browser's name (KeyboardEvent.key) and by
// SDL's (SDL_GetKeyName).
std::optional<KeyStroke> key_from_dom_name(std::string_view name);
std::optional<KeyStroke> key_from_sdl_name(std::string_view name);

// Ctrl with a letter gives the codes 1-26.
std::optional<KeyStroke> ctrl_letter_key(char32_t letter);
// Typed text (UTF-8): one key a character that code page 437 has; accented
// letters of a French keyboard give their PC codes. Others are left out.
std::vector<KeyStroke> typed_text_keys(std::string_view utf8);

}  // namespace alir
