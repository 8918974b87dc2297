/*
 * Draws an id as four 32-bit words of eight hexadecimal digits each, and checks a text for that
 * same shape.
 */
#include "classroom/random_id.h"

#include <random>

namespace alir {

std::string random_id() {
  std::random_device source;  // the system's: getrandom or /dev/urandom, never a seeded generator
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string id;
  for (int word = 0; word < 4; ++word) {
    std::uint32_t bits = source();
    // The low four bits come first: 0x1234abcd is written dcba4321.
    for (int k = 0; k < 8; ++k, bits >>= 4) id += kDigits[bits & 0xF];
  }
  return id;
}

bool is_random_id(std::string_view text) {
  if (text.size() != 32) return false;
  for (const char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

}  // namespace alir
