// The pure rules of char_spot: the grids, the answer matching and the
// recommendation of the results screen.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/exercise_frame.h"

namespace alir::char_spot {

// random_below(n) of the console: 0 to n-1.
using RandomBelow = std::function<int(int)>;

// Marks of the values 1..90 (index 0 unused): true when used.
using UsedMarks = std::array<bool, 91>;

// A count grid: cells at columns first_col, first_col + col_step, ... and
// rows first_row, first_row + row_step, ..., filled column by column.
struct CountGrid {
  int first_col, col_step, cols;
  int first_row, row_step, rows;
  GridRules rules;
};

inline constexpr CountGrid kWideGrid{3, 4, 9, 2, 3, 7, {10, 298, 25, 23, 163, 10, 32, 298, 163}};
inline constexpr CountGrid kDenseDigits10x8{8, 2, 10, 2, 2, 8, {59, 219, 20, 16, 132, 59, 16, 219, 132}};
inline constexpr CountGrid kDenseDigits12x10{8, 2, 12, 2, 2, 10, {59, 251, 20, 16, 164, 59, 16, 251, 164}};
inline constexpr CountGrid kDenseLetters5x8{8, 2, 5, 2, 2, 8, {59, 139, 20, 16, 132, 59, 16, 139, 132}};
inline constexpr CountGrid kDenseLetters7x10{8, 2, 7, 2, 2, 10, {59, 171, 20, 16, 164, 59, 16, 171, 164}};

// The pair grids: 5 x 5 cells, the same places for letters and numbers.
inline constexpr std::array<int, 5> kPairCols{5, 12, 19, 26, 33};
inline constexpr std::array<int, 5> kPairRows{2, 6, 10, 14, 18};
inline constexpr GridRules kPairLetterRules{12, 292, 28, 32, 156, 12, 56, 292, 156};
inline constexpr GridRules kPairNumberRules{17, 297, 28, 32, 156, 17, 56, 297, 156};
inline constexpr int kPairRange = 24;  // letters 'B'..'Y', numbers 10..33

enum class Kind { count_digits, count_letters, pair_letters, pair_numbers };

struct Exercise {
  Kind kind;
  const CountGrid* grid;  // count exercises only
};

// The eight exercises in the order of a run; a level of n plays the first n.
inline constexpr std::array<Exercise, 8> kExercises{{
    {Kind::count_digits, &kWideGrid},
    {Kind::count_digits, &kDenseDigits10x8},
    {Kind::count_digits, &kDenseDigits12x10},
    {Kind::count_letters, &kWideGrid},
    {Kind::count_letters, &kDenseLetters5x8},
    {Kind::count_letters, &kDenseLetters7x10},
    {Kind::pair_letters, nullptr},
    {Kind::pair_numbers, nullptr},
}};

// The cell values of a count grid, column by column: digits 0..9 or letter
// codes 65..90, one draw a cell.
std::vector<int> fill_count_grid(const CountGrid& grid, bool letters, const RandomBelow& random_below);

// The 25 values of a pair grid, column by column. Values are low +
// random_below(24), drawn again until the target is placed for the first
// time (its mark left free, so it may come once more) or an unused value
// comes (then marked). So the target stands twice and every other value once.
std::array<int, 25> fill_pair_grid(int low, int target, UsedMarks& marks, const RandomBelow& random_below);

// A number written as the expected answer: a blank, then its digits.
std::string expected_text(int n);

// The digit answer: the first digit typed since the answer opened (or the
// last Backspace) is compared with the first digit of the expected text,
// every later one with the second, and the comparing stops after two
// matches. The answer is right when the matches equal the digits of the
// expected text, so it is judged on two digits at most.
struct DigitMatch {
  int p = 1;  // the entry position, 1 or 2
  int m = 0;  // the matches so far

  void type(char digit, std::string_view expected);
  void reset() { *this = {}; }
  bool right(std::string_view expected) const { return m == static_cast<int>(expected.size()) - 1; }
};

// The level the results screen recommends after a run of level at SCORE.
int recommended_level(int level, int score);

}  // namespace alir::char_spot
