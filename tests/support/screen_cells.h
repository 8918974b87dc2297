// Reading the final screen of a replay cell by cell: the screen text is
// UTF-8, and a cell holding drawing shows as a two-byte character.
#pragma once

#include <string>
#include <vector>

#include "console/cp437.h"
#include "tests/support/replay_harness.h"

namespace alir::testing {

// The cells of row r (1-25) of the final screen, one code point each.
inline std::u32string row_cells(const Replay& run, int r) {
  const std::vector<char32_t> cells = utf8_decode(run.row(r));
  return std::u32string(cells.begin(), cells.end());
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
