// A keystroke as the PC keyboard gives it: a character code, or code 0 and
// a scan code for keys without a character (cursor and function keys).
#pragma once

#include <cstdint>

namespace alir {

struct KeyStroke {
  std::uint8_t code = 0;
  std::uint8_t scan = 0;  // meaningful only when code is 0

  bool extended() const { return code == 0; }
  friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

namespace keys {
inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kEscape = 27;
inline constexpr std::uint8_t kBackspace = 8;
inline constexpr std::uint8_t kTab = 9;
inline constexpr std::uint8_t kCtrlA = 1;
inline constexpr std::uint8_t kCtrlL = 12;

// Scan codes of the extended keys.
inline constexpr std::uint8_t kScanHome = 71;
inline constexpr std::uint8_t kScanUp = 72;
inline constexpr std::uint8_t kScanPageUp = 73;
inline constexpr std::uint8_t kScanLeft = 75;
inline constexpr std::uint8_t kScanRight = 77;
inline constexpr std::uint8_t kScanEnd = 79;
inline constexpr std::uint8_t kScanDown = 80;
inline constexpr std::uint8_t kScanPageDown = 81;
inline constexpr std::uint8_t kScanInsert = 82;
inline constexpr std::uint8_t kScanDelete = 83;
inline constexpr std::uint8_t kScanF1 = 59;  // F1..F10 are 59..68
inline constexpr std::uint8_t kScanF11 = 133;
inline constexpr std::uint8_t kScanF12 = 134;
}  // namespace keys

inline KeyStroke char_key(std::uint8_t code) { return KeyStroke{code, 0}; }
inline KeyStroke extended_key(std::uint8_t scan) { return KeyStroke{0, scan}; }

}  // namespace alir
