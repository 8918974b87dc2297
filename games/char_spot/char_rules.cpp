/*
 * Computes the grids, the digit matching and the advised level without touching the screen.
 * Randomness comes in through random_below, so a caller can feed it any source. A pair grid also
 * changes the marks it is given, and DigitMatch carries its state from one digit to the next.
 */
#include "games/char_spot/char_rules.h"

namespace alir::char_spot {

std::vector<int> fill_count_grid(const CountGrid& grid, bool letters, const RandomBelow& random_below) {
  std::vector<int> values;
  values.reserve(static_cast<std::size_t>(grid.cols * grid.rows));
  for (int i = 0; i < grid.cols * grid.rows; ++i) values.push_back(letters ? 65 + random_below(26) : random_below(10));
  return values;
}

// The 23 other values and the target taken twice fill the 25 cells exactly, so the marks of the
// range must be free on entry: a range already used up would keep the loop drawing for ever.
std::array<int, 25> fill_pair_grid(int low, int target, UsedMarks& marks, const RandomBelow& random_below) {
  std::array<int, 25> cells{};
  bool target_placed = false;
  for (int& cell : cells) {
    for (;;) {
      const int v = low + random_below(kPairRange);
      if (!target_placed && v == target) {
        target_placed = true;
        cell = v;
        break;
      }
      if (!marks[static_cast<std::size_t>(v)]) {
        marks[static_cast<std::size_t>(v)] = true;
        cell = v;
        break;
      }
    }
  }
  return cells;
}

std::string expected_text(int n) { return " " + std::to_string(n); }

void DigitMatch::type(char digit, std::string_view expected) {
  const auto at = static_cast<std::size_t>(p);  // character p + 1, counted from 1
  // The size test serves one-digit answers: with " 7", a second digit looks at index 2, past the
  // end, and changes nothing.
  if (m != 2 && at < expected.size() && expected[at] == digit) ++m;
  p = 2;
}

int recommended_level(int level, int score) {
  struct Row {
    int level;
    bool above;  // above the bound, else below it
    int bound;
    int recommended;
  };
  static constexpr std::array<Row, 6> kTable{{
      {1, true, 14, 3},
      {3, true, 29, 6},
      {3, false, 0, 1},
      {6, true, 70, 8},
      {6, false, 30, 3},
      {8, false, 0, 6},
  }};
  // The bounds are strict: level 3 goes up from a score of 30, down from -1, and stays for 0 to
  // 29.
  for (const Row& row : kTable) {
    if (row.level == level && (row.above ? score > row.bound : score < row.bound)) return row.recommended;
  }
  return level;
}

}  // namespace alir::char_spot
