/*
 * Checks the rules of the game without a console, by calling them directly. The matching and the
 * recommendation run through tables of cases, while the grids are filled from a Random wrapped as
 * a RandomBelow. The grid tests check properties that hold for any draw, such as ranges and how
 * often a value occurs, so they do not depend on particular random numbers.
 */
#include "games/char_spot/char_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "console/random.h"

namespace alir::char_spot {
namespace {

TEST(CharRules, DigitAnswerMatching) {
  struct Case {
    int count;
    std::string typed;  // 'B' stands for Backspace
    bool right;
  };
  // The less obvious rows: 11 typed as "121" matches, misses, then matches again, which makes two.
  // 33 typed as "43" matches only once. "13B12" is right because the reset forgets the 1 and the 3
  // and puts the next digit back in first place.
  const std::vector<Case> cases{
      {0, "0", true},      {0, "", false},     {0, "00", true},   {7, "7", true},    {7, "7999", true},
      {7, "37", false},    {7, "", false},     {12, "12", true},  {12, "152", true}, {12, "125", true},
      {12, "21", false},   {12, "1", false},   {12, "2", false},  {12, "B12", true}, {12, "3B12", true},
      {12, "13B12", true}, {11, "1", false},   {11, "11", true},  {11, "121", true}, {100, "100", false},
      {100, "10", false},  {33, "3333", true}, {33, "43", false}, {5, "5B", false},  {5, "5B5", true},
  };
  for (const Case& c : cases) {
    const std::string expected = expected_text(c.count);
    DigitMatch match;
    for (const char k : c.typed) {
      if (k == 'B') {
        match.reset();
      } else {
        match.type(k, expected);
      }
    }
    EXPECT_EQ(match.right(expected), c.right) << "count " << c.count << ", typed " << c.typed;
  }
}

TEST(CharRules, ExpectedText) {
  EXPECT_EQ(expected_text(0), " 0");
  EXPECT_EQ(expected_text(7), " 7");
  EXPECT_EQ(expected_text(12), " 12");
}

TEST(CharRules, RecommendedLevel) {
  struct Case {
    int level, score, recommended;
  };
  // Each bound is tried on both sides, such as 14 and 15 for level 1 or 70 and 71 for level 6.
  // Level 0, which has no row in the table, must come back unchanged.
  const std::vector<Case> cases{
      {1, 15, 3}, {1, 14, 1}, {1, -5, 1}, {3, 30, 6}, {3, 29, 3}, {3, 0, 3},   {3, -1, 1}, {6, 71, 8},
      {6, 70, 6}, {6, 30, 6}, {6, 29, 3}, {8, 0, 8},  {8, -1, 6}, {8, 200, 8}, {0, 0, 0},  {0, -9, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(recommended_level(c.level, c.score), c.recommended) << "level " << c.level << ", score " << c.score;
  }
}

// The generator is held by reference, so it must outlive the returned function. Rounding down
// gives 0 to n - 1 as long as next_unit stays below 1.
RandomBelow seeded(Random& random) {
  return [&random](int n) { return static_cast<int>(std::floor(n * random.next_unit())); };
}

TEST(CharRules, PairGridsHoldEveryValueOnceAndTheTargetTwice) {
  for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
    Random random;
    random.seed(seed);
    const RandomBelow draw = seeded(random);
    // Fresh for each seed: marks kept from the seed before would leave no free value and the fill
    // would not end.
    UsedMarks marks{};
    // A run's two pair exercises share the marks: letters, then numbers.
    for (const int low : {66, 10}) {
      const int target = low + draw(kPairRange);
      const std::array<int, 25> cells = fill_pair_grid(low, target, marks, draw);
      std::map<int, int> seen;
      for (const int v : cells) ++seen[v];
      // With 25 cells, 24 different values leave room for just one repeat; the loop below checks
      // that it is the target.
      ASSERT_EQ(seen.size(), 24u) << "seed " << seed << ", low " << low;
      for (const auto& [value, times] : seen) {
        ASSERT_GE(value, low);
        ASSERT_LT(value, low + kPairRange);
        ASSERT_EQ(times, value == target ? 2 : 1) << "seed " << seed << ", value " << value;
      }
    }
  }
}

TEST(CharRules, CountGridsDrawOneValueACell) {
  struct Case {
    const CountGrid* grid;
    bool letters;
    int cells;
  };
  const std::vector<Case> cases{{&kWideGrid, false, 63},          {&kDenseDigits10x8, false, 80},
                                {&kDenseDigits12x10, false, 120}, {&kWideGrid, true, 63},
                                {&kDenseLetters5x8, true, 40},    {&kDenseLetters7x10, true, 70}};
  for (const Case& c : cases) {
    Random random;
    // Counted to pin down one draw a cell: an extra draw would shift every later random value of a
    // run.
    int draws = 0;
    const auto values = fill_count_grid(*c.grid, c.letters, [&](int n) {
      ++draws;
      return static_cast<int>(std::floor(n * random.next_unit()));
    });
    EXPECT_EQ(static_cast<int>(values.size()), c.cells);
    EXPECT_EQ(draws, c.cells);
    const int low = c.letters ? 'A' : 0;
    const int high = c.letters ? 'Z' : 9;
    EXPECT_TRUE(std::all_of(values.begin(), values.end(), [&](int v) { return v >= low && v <= high; }));
  }
}

}  // namespace
}  // namespace alir::char_spot
