/*
 * Translates key names and typed characters into PC key strokes, and strokes back into script
 * names. One table holds the named keys, with a column for each naming scheme, and the lookups by
 * name differ only in the column they search. Control letters are computed instead of listed, and
 * typed text goes through code page 437. Nothing here keeps state, so the functions can be called
 * in any order.
 */
#include "console/backend/key_map.h"

#include <array>

#include "console/cp437.h"

namespace alir {
namespace {

// A key without text: its PC code and its names. An empty name: the key
// comes as text there (SPACE), or has no name of that kind.
struct NamedKey {
  KeyStroke pc;
  std::string_view script;
  std::string_view dom;
  std::string_view sdl;
};

constexpr KeyStroke scan(std::uint8_t code) { return KeyStroke{0, code}; }

// Two rows may share a stroke, as the two Enter keys do. The keypad's row leaves its script name
// blank, so key_name passes over it and Enter has one script name.
constexpr std::array kNamedKeys{
    NamedKey{{keys::kEnter, 0}, "ENTER", "Enter", "Return"},
    NamedKey{{keys::kEnter, 0}, "", "", "Keypad Enter"},
    NamedKey{{keys::kEscape, 0}, "ESC", "Escape", "Escape"},
    NamedKey{{keys::kBackspace, 0}, "BS", "Backspace", "Backspace"},
    NamedKey{{keys::kTab, 0}, "TAB", "Tab", "Tab"},
    NamedKey{{' ', 0}, "SPACE", "", ""},
    NamedKey{scan(keys::kScanUp), "UP", "ArrowUp", "Up"},
    NamedKey{scan(keys::kScanDown), "DOWN", "ArrowDown", "Down"},
    NamedKey{scan(keys::kScanLeft), "LEFT", "ArrowLeft", "Left"},
    NamedKey{scan(keys::kScanRight), "RIGHT", "ArrowRight", "Right"},
    NamedKey{scan(keys::kScanHome), "HOME", "Home", "Home"},
    NamedKey{scan(keys::kScanEnd), "END", "End", "End"},
    NamedKey{scan(keys::kScanPageUp), "PGUP", "PageUp", "PageUp"},
    NamedKey{scan(keys::kScanPageDown), "PGDN", "PageDown", "PageDown"},
    NamedKey{scan(keys::kScanInsert), "INS", "Insert", "Insert"},
    NamedKey{scan(keys::kScanDelete), "DEL", "Delete", "Delete"},
    NamedKey{scan(keys::kScanF1), "F1", "F1", "F1"},
    NamedKey{scan(keys::kScanF1 + 1), "F2", "F2", "F2"},
    NamedKey{scan(keys::kScanF1 + 2), "F3", "F3", "F3"},
    NamedKey{scan(keys::kScanF1 + 3), "F4", "F4", "F4"},
    NamedKey{scan(keys::kScanF1 + 4), "F5", "F5", "F5"},
    NamedKey{scan(keys::kScanF1 + 5), "F6", "F6", "F6"},
    NamedKey{scan(keys::kScanF1 + 6), "F7", "F7", "F7"},
    NamedKey{scan(keys::kScanF1 + 7), "F8", "F8", "F8"},
    NamedKey{scan(keys::kScanF1 + 8), "F9", "F9", "F9"},
    NamedKey{scan(keys::kScanF1 + 9), "F10", "F10", "F10"},
    NamedKey{scan(keys::kScanF11), "F11", "F11", "F11"},
    NamedKey{scan(keys::kScanF12), "F12", "F12", "F12"},
};

std::optional<KeyStroke> find_key(std::string_view NamedKey::*column, std::string_view name) {
  // Unused cells of the table are empty, so without this test an empty name would match the first
  // blank one and come back as a key.
  if (name.empty()) return std::nullopt;
  for (const NamedKey& named : kNamedKeys) {
    if (named.*column == name) return named.pc;
  }
  return std::nullopt;
}

}  // namespace

std::optional<KeyStroke> key_from_name(std::string_view name) {
  if (auto named = find_key(&NamedKey::script, name)) return named;
  // The size test comes first, so name[5] exists. Only capitals pass: CTRL-C is a key, CTRL-c is
  // not.
  if (name.size() == 6 && name.starts_with("CTRL-") && name[5] >= 'A' && name[5] <= 'Z') {
    return ctrl_letter_key(static_cast<char32_t>(name[5]));
  }
  return std::nullopt;
}

std::string key_name(KeyStroke key) {
  // The table is searched before the control letters, so that Tab, code 9, is written TAB and not
  // CTRL-I.
  for (const NamedKey& named : kNamedKeys) {
    if (named.pc == key && !named.script.empty()) return std::string(named.script);
  }
  // The reverse of ctrl_letter_key: code 3 gives 'A' + 3 - 1, so CTRL-C.
  if (!key.extended() && key.code >= 1 && key.code <= 26) {
    return std::string("CTRL-") + static_cast<char>('A' + key.code - 1);
  }
  return {};
}

std::optional<KeyStroke> key_from_dom_name(std::string_view name) { return find_key(&NamedKey::dom, name); }

std::optional<KeyStroke> key_from_sdl_name(std::string_view name) { return find_key(&NamedKey::sdl, name); }

std::optional<KeyStroke> ctrl_letter_key(char32_t letter) {
  if (letter >= 'a' && letter <= 'z') return KeyStroke{static_cast<std::uint8_t>(letter - 'a' + 1), 0};
  if (letter >= 'A' && letter <= 'Z') return KeyStroke{static_cast<std::uint8_t>(letter - 'A' + 1), 0};
  return std::nullopt;
}

std::vector<KeyStroke> typed_text_keys(std::string_view utf8) {
  std::vector<KeyStroke> out;
  for (char32_t ch : utf8_decode(utf8)) {
    // A character outside the code page is dropped silently, whereas text_keys in key_script.cpp
    // fails on it.
    if (auto code = unicode_to_cp437(ch)) out.push_back(char_key(*code));
  }
  return out;
}

}  // namespace alir
