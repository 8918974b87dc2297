// Reading the final screen of a replay cell by cell: the screen text is
// UTF-8, and a cell holding drawing shows as a two-byte character.
#pragma once

#include <string>

#include "tests/support/replay_harness.h"

namespace alir::testing {

// The cells of row r (1-25) of the final screen, one code point each.
inline std::u32string row_cells(const Replay& run, int r) {
  const std::string line = run.row(r);
  std::u32string out;
  for (std::size_t i = 0; i < line.size();) {
    const auto b = static_cast<unsigned char>(line[i]);
    const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? b : b & (0x3F >> (n - 1));
    for (int k = 1; k < n && i + static_cast<std::size_t>(k) < line.size(); ++k) {
      cp = (cp << 6) | (static_cast<unsigned char>(line[i + static_cast<std::size_t>(k)]) & 0x3F);
    }
    out += cp;
    i += static_cast<std::size_t>(n);
  }
  return out;
}

// The text of n cells from (r, c), as ASCII (other cells as '?').
inline std::string cells_at(const Replay& run, int r, int c, int n) {
  const std::u32string line = row_cells(run, r);
  std::string out;
  for (int k = 0; k < n; ++k) {
    const auto i = static_cast<std::size_t>(c - 1 + k);
    const char32_t cp = i < line.size() ? line[i] : U' ';
    out += cp < 0x80 ? static_cast<char>(cp) : '?';
  }
  return out;
}

}  // namespace alir::testing
