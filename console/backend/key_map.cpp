#include "console/backend/key_map.h"

#include <array>
#include <utility>

#include "console/cp437.h"

namespace alir {

KeyStroke pc_key(SpecialKey key) {
  switch (key) {
    case SpecialKey::enter:
      return char_key(keys::kEnter);
    case SpecialKey::escape:
      return char_key(keys::kEscape);
    case SpecialKey::backspace:
      return char_key(keys::kBackspace);
    case SpecialKey::tab:
      return char_key(keys::kTab);
    case SpecialKey::up:
      return extended_key(keys::kScanUp);
    case SpecialKey::down:
      return extended_key(keys::kScanDown);
    case SpecialKey::left:
      return extended_key(keys::kScanLeft);
    case SpecialKey::right:
      return extended_key(keys::kScanRight);
    case SpecialKey::home:
      return extended_key(keys::kScanHome);
    case SpecialKey::end:
      return extended_key(keys::kScanEnd);
    case SpecialKey::page_up:
      return extended_key(keys::kScanPageUp);
    case SpecialKey::page_down:
      return extended_key(keys::kScanPageDown);
    case SpecialKey::insert:
      return extended_key(keys::kScanInsert);
    case SpecialKey::del:
      return extended_key(keys::kScanDelete);
    case SpecialKey::f11:
      return extended_key(keys::kScanF11);
    case SpecialKey::f12:
      return extended_key(keys::kScanF12);
    default:
      return extended_key(
          static_cast<std::uint8_t>(keys::kScanF1 + (static_cast<int>(key) - static_cast<int>(SpecialKey::f1))));
  }
}

std::optional<KeyStroke> ctrl_letter_key(char32_t letter) {
  if (letter >= 'a' && letter <= 'z') return char_key(static_cast<std::uint8_t>(letter - 'a' + 1));
  if (letter >= 'A' && letter <= 'Z') return char_key(static_cast<std::uint8_t>(letter - 'A' + 1));
  return std::nullopt;
}

std::vector<KeyStroke> typed_text_keys(std::string_view utf8) {
  std::vector<KeyStroke> out;
  for (char32_t ch : utf8_decode(utf8)) {
    if (auto code = unicode_to_cp437(ch)) out.push_back(char_key(*code));
  }
  return out;
}

std::optional<SpecialKey> special_key_from_dom(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, SpecialKey>, 26> kNames{{
      {"Enter", SpecialKey::enter},
      {"Escape", SpecialKey::escape},
      {"Backspace", SpecialKey::backspace},
      {"Tab", SpecialKey::tab},
      {"ArrowUp", SpecialKey::up},
      {"ArrowDown", SpecialKey::down},
      {"ArrowLeft", SpecialKey::left},
      {"ArrowRight", SpecialKey::right},
      {"Home", SpecialKey::home},
      {"End", SpecialKey::end},
      {"PageUp", SpecialKey::page_up},
      {"PageDown", SpecialKey::page_down},
      {"Insert", SpecialKey::insert},
      {"Delete", SpecialKey::del},
      {"F1", SpecialKey::f1},
      {"F2", SpecialKey::f2},
      {"F3", SpecialKey::f3},
      {"F4", SpecialKey::f4},
      {"F5", SpecialKey::f5},
      {"F6", SpecialKey::f6},
      {"F7", SpecialKey::f7},
      {"F8", SpecialKey::f8},
      {"F9", SpecialKey::f9},
      {"F10", SpecialKey::f10},
      {"F11", SpecialKey::f11},
      {"F12", SpecialKey::f12},
  }};
  for (const auto& [dom, key] : kNames) {
    if (dom == name) return key;
  }
  return std::nullopt;
}

}  // namespace alir
