/*
 * Parses a typed number strictly, in one pass from left to right, and gives 0 for whatever does
 * not fit.
 */
#include "games/word_locate/answer_position.h"

#include <cstdint>

namespace alir {

int answer_position(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  int base = 10;
  if (at < text.size() && text[at] == '$') {
    base = 16;
    ++at;
  }
  if (at == text.size()) return 0;
  std::int64_t value = 0;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    int digit = 0;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return 0;
    }
    value = value * base + digit;
    // Stopping here keeps value from overflowing on long input. 32768 itself passes, since
    // "-32768" needs it before the sign is applied; without a minus the last test rejects it.
    if (value > 32768) return 0;
  }
  if (negative) value = -value;
  return value < -32768 || value > 32767 ? 0 : static_cast<int>(value);
}

}  // namespace alir
