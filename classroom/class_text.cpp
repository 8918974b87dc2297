/*
 * Brings the bytes of a text file to UTF-8 with "\n" line ends. The encoding is settled first, for
 * the text as a whole: a single sequence that is not valid UTF-8 makes all of it read as
 * Windows-1252. Line ends are evened out after that.
 */
#include "classroom/class_text.h"

#include <array>

#include "console/cp437.h"

namespace alir {
namespace {

// Bytes 0x80 to 0x9F of Windows-1252; the five it leaves undefined decode
// as U+FFFD, which no name or word accepts.
constexpr std::array<char32_t, 32> kHigh{
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

bool valid_utf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    std::size_t more = 0;
    char32_t least = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    }
    // C0 and C1 could only begin a character written longer than needed, and leads above F4 would
    // pass U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
      more = 1, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      more = 2, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      more = 3, least = 0x10000;
    } else {
      return false;
    }
    if (i + more >= bytes.size()) return false;
    // The mask keeps the lead's own bits: 0x1F, 0x0F or 0x07 for 1, 2 or 3 more bytes. For C3 A9
    // that is 3, then 3 * 64 + 0x29 = 0xE9, "é".
    char32_t ch = lead & (0x3F >> more);
    for (std::size_t k = 1; k <= more; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      ch = (ch << 6) | (next & 0x3F);
    }
    // Refuses overlong forms, such as E0 80 AF for "/", and surrogates.
    if (ch < least || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) return false;
    i += more + 1;
  }
  return true;
}

std::string from_windows_1252(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size() + bytes.size() / 8);
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      text += c;
    } else {
      // From 0xA0 up, a Windows-1252 byte equals its code point.
      text += utf8_encode(byte < 0xA0 ? kHigh[byte - 0x80] : char32_t{byte});
    }
  }
  return text;
}

}  // namespace

std::string class_text(std::string_view bytes) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  const bool marked = bytes.starts_with(kByteOrderMark);
  if (marked) bytes.remove_prefix(kByteOrderMark.size());
  // A marked text is taken as UTF-8 unchecked. Unmarked, "Léa" as 4C E9 61 fails, since E9 needs
  // two more bytes, and is decoded as Windows-1252.
  const std::string decoded = marked || valid_utf8(bytes) ? std::string(bytes) : from_windows_1252(bytes);
  std::string text;
  text.reserve(decoded.size() + 1);
  for (std::size_t i = 0; i < decoded.size(); ++i) {
    if (decoded[i] != '\r') {
      text += decoded[i];
    } else {
      text += '\n';
      // The CR has already given the newline, so the LF of a pair is skipped.
      if (i + 1 < decoded.size() && decoded[i + 1] == '\n') ++i;
    }
  }
  // An empty text stays empty.
  if (!text.empty() && text.back() != '\n') text += '\n';
  return text;
}

}  // namespace alir
