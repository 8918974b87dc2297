// Code page 437, the character set of the PC console, against Unicode.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace alir {

// The character code page 437 shows for a code (0 shows as a blank).
char32_t cp437_to_unicode(std::uint8_t code);
// The code page 437 code of a Unicode character, if it has one.
std::optional<std::uint8_t> unicode_to_cp437(char32_t ch);

std::string utf8_encode(char32_t ch);
// Decodes UTF-8; an invalid byte gives U+FFFD.
std::vector<char32_t> utf8_decode(std::string_view text);

}  // namespace alir
