// From the keys of a modern keyboard to the PC's key codes. Each backend
// names its keys in these terms; the mapping itself is here, once.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "console/key.h"

namespace alir {

enum class SpecialKey {
  enter,
  escape,
  backspace,
  tab,
  up,
  down,
  left,
  right,
  home,
  end,
  page_up,
  page_down,
  insert,
  del,
  f1,
  f2,
  f3,
  f4,
  f5,
  f6,
  f7,
  f8,
  f9,
  f10,
  f11,
  f12,
};

KeyStroke pc_key(SpecialKey key);
// Ctrl with a letter gives the codes 1-26.
std::optional<KeyStroke> ctrl_letter_key(char32_t letter);
// Typed text (UTF-8): one key a character that code page 437 has; accented
// letters of a French keyboard give their PC codes. Others are left out.
std::vector<KeyStroke> typed_text_keys(std::string_view utf8);
// The browser's names of keys (KeyboardEvent.key) for the keys without text.
std::optional<SpecialKey> special_key_from_dom(std::string_view name);

}  // namespace alir
