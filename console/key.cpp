#include "console/key.h"

#include <array>
#include <string>

namespace alir {
namespace {

struct NamedKey {
  std::string_view name;
  KeyStroke key;
};

constexpr std::array kNamedKeys{
    NamedKey{"ENTER", {keys::kEnter, 0}},
    NamedKey{"ESC", {keys::kEscape, 0}},
    NamedKey{"BS", {keys::kBackspace, 0}},
    NamedKey{"TAB", {keys::kTab, 0}},
    NamedKey{"SPACE", {32, 0}},
    NamedKey{"UP", {0, keys::kScanUp}},
    NamedKey{"DOWN", {0, keys::kScanDown}},
    NamedKey{"LEFT", {0, keys::kScanLeft}},
    NamedKey{"RIGHT", {0, keys::kScanRight}},
    NamedKey{"HOME", {0, keys::kScanHome}},
    NamedKey{"END", {0, keys::kScanEnd}},
    NamedKey{"PGUP", {0, keys::kScanPageUp}},
    NamedKey{"PGDN", {0, keys::kScanPageDown}},
    NamedKey{"INS", {0, keys::kScanInsert}},
    NamedKey{"DEL", {0, keys::kScanDelete}},
    NamedKey{"F11", {0, keys::kScanF11}},
    NamedKey{"F12", {0, keys::kScanF12}},
};

}  // namespace

std::optional<KeyStroke> key_from_name(std::string_view name) {
  for (const auto& named : kNamedKeys) {
    if (named.name == name) return named.key;
  }
  if (name.size() == 6 && name.starts_with("CTRL-") && name[5] >= 'A' && name[5] <= 'Z') {
    return char_key(static_cast<std::uint8_t>(name[5] - 'A' + 1));
  }
  if ((name.size() == 2 || name.size() == 3) && name[0] == 'F') {
    int n = 0;
    for (char c : name.substr(1)) {
      if (c < '0' || c > '9') return std::nullopt;
      n = n * 10 + (c - '0');
    }
    if (n >= 1 && n <= 10) return extended_key(static_cast<std::uint8_t>(keys::kScanF1 + n - 1));
  }
  return std::nullopt;
}

std::string key_name(KeyStroke key) {
  for (const auto& named : kNamedKeys) {
    if (named.key == key) return std::string(named.name);
  }
  if (key.extended() && key.scan >= keys::kScanF1 && key.scan < keys::kScanF1 + 10) {
    return "F" + std::to_string(key.scan - keys::kScanF1 + 1);
  }
  if (!key.extended() && key.code >= 1 && key.code <= 26) {
    return std::string("CTRL-") + static_cast<char>('A' + key.code - 1);
  }
  return {};
}

}  // namespace alir
