#include "games/series_spot/series_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "console/random.h"

namespace alir::series_spot {
namespace {

RandomBelow seeded(Random& random) {
  return [&random](int n) { return static_cast<int>(std::floor(n * random.next_unit())); };
}

TEST(SeriesRules, EitherOrderOfThePairIsRight) {
  struct Case {
    std::string typed;
    bool right;
  };
  const std::vector<Case> cases{{"310", true}, {"103", true},   {"0310", false}, {"31", false},
                                {"", false},   {"3100", false}, {"3", false},    {"1003", false}};
  for (const Case& c : cases) EXPECT_EQ(names_pair(c.typed, 3, 10), c.right) << c.typed;
  EXPECT_TRUE(names_pair("1112", 12, 11));
  EXPECT_TRUE(names_pair("12", 1, 2));
  EXPECT_TRUE(names_pair("21", 1, 2));
}

TEST(SeriesRules, DrawnSeriesHoldTheReversedTwin) {
  for (std::uint64_t seed = 1; seed <= 500; ++seed) {
    Random random;
    random.seed(seed);
    const RandomBelow draw = seeded(random);
    for (std::size_t n = 0; n < kExercises.size(); ++n) {
      const Exercise& ex = kExercises[n];
      if (ex.single) continue;
      const SeriesDraw d = draw_series(ex, draw);
      ASSERT_EQ(static_cast<int>(d.series.size()), ex.drawn + 1);
      ASSERT_GE(d.a, 1);
      ASSERT_LE(d.a, ex.choices);
      ASSERT_GE(d.b, 1);
      ASSERT_LE(d.b, ex.choices);
      ASSERT_NE(d.a, d.b);
      if (ex.not_below) {
        ASSERT_NE(d.b, d.a - 1) << "exercise " << n + 1;
      }
      const std::string& a = d.series[static_cast<std::size_t>(d.a)];
      ASSERT_EQ(d.series[static_cast<std::size_t>(d.b)], std::string(a.rbegin(), a.rend()));
      // All the characters of one exercise come from one range of nine letters, or the digits.
      char low = '0';
      char high = '9';
      if (ex.letters) {
        low = d.series[1][0];
        for (int j = 1; j <= ex.drawn; ++j) {
          for (const char c : d.series[static_cast<std::size_t>(j)]) low = std::min(low, c);
        }
        low = low >= 'Q' ? 'Q' : low >= 'I' ? 'I' : 'A';
        high = static_cast<char>(low + 8);
      }
      for (int j = 1; j <= ex.drawn; ++j) {
        const std::string& s = d.series[static_cast<std::size_t>(j)];
        ASSERT_EQ(s.size(), 5u);
        for (const char c : s) ASSERT_TRUE(c >= low && c <= high) << s;
      }
    }
  }
}

TEST(SeriesRules, ExercisesOneAndTwoMayPutTheTwinJustAbove) {
  // B is never A - 1 but may be A + 1.
  bool above = false;
  for (std::uint64_t seed = 1; seed <= 500 && !above; ++seed) {
    Random random;
    random.seed(seed);
    const SeriesDraw d = draw_series(kExercises[0], seeded(random));
    above = d.b == d.a + 1;
  }
  EXPECT_TRUE(above);
}

TEST(SeriesRules, LayoutPositions) {
  struct Case {
    SeriesLayout layout;
    int j, row, number_col, series_col;
  };
  const std::vector<Case> cases{
      {SeriesLayout::staircase_down, 1, 1, 3, 6}, {SeriesLayout::staircase_down, 10, 19, 30, 33},
      {SeriesLayout::staircase_up, 1, 19, 3, 6},  {SeriesLayout::staircase_up, 10, 1, 30, 33},
      {SeriesLayout::two_arms, 1, 2, 11, 13},     {SeriesLayout::two_arms, 2, 2, 20, 22},
      {SeriesLayout::two_arms, 11, 17, 1, 3},     {SeriesLayout::two_arms, 12, 17, 30, 32},
      {SeriesLayout::two_columns, 1, 2, 1, 4},    {SeriesLayout::two_columns, 12, 17, 29, 32},
      {SeriesLayout::right_high, 1, 12, 1, 4},    {SeriesLayout::right_high, 2, 1, 29, 32},
      {SeriesLayout::right_high, 9, 20, 1, 4},    {SeriesLayout::right_high, 10, 9, 29, 32},
      {SeriesLayout::left_high, 1, 1, 1, 4},      {SeriesLayout::left_high, 2, 12, 29, 32},
      {SeriesLayout::left_high, 10, 20, 29, 32},  {SeriesLayout::two_blocks, 5, 5, 1, 4},
      {SeriesLayout::two_blocks, 6, 5, 29, 32},   {SeriesLayout::two_blocks, 7, 14, 1, 4},
      {SeriesLayout::two_blocks, 12, 18, 29, 32},
  };
  for (const Case& c : cases) {
    bool found = false;
    for (const SeriesPlace& p : series_places(c.layout)) {
      if (p.j != c.j) continue;
      found = true;
      EXPECT_EQ(p.row, c.row) << "layout " << static_cast<int>(c.layout) << " j " << c.j;
      EXPECT_EQ(p.number_col, c.number_col) << "layout " << static_cast<int>(c.layout) << " j " << c.j;
      EXPECT_EQ(p.series_col, c.series_col) << "layout " << static_cast<int>(c.layout) << " j " << c.j;
    }
    EXPECT_TRUE(found) << "layout " << static_cast<int>(c.layout) << " j " << c.j;
  }
}

TEST(SeriesRules, LayoutsShowEverySeriesOnceWithoutOverlapAboveTheAnswerBar) {
  for (const Exercise& ex : kExercises) {
    if (ex.single) continue;
    std::set<int> shown;
    std::set<std::pair<int, int>> used;
    for (const SeriesPlace& p : series_places(ex.layout)) {
      shown.insert(p.j);
      ASSERT_GE(p.row, 1);
      ASSERT_LE(p.row, 20);
      // Two columns of number, then a blank, five characters and a blank.
      for (const int col : {p.number_col, p.number_col + 1}) ASSERT_TRUE(used.insert({p.row, col}).second);
      for (int col = p.series_col; col < p.series_col + 7; ++col) {
        ASSERT_LE(col, 40);
        ASSERT_TRUE(used.insert({p.row, col}).second) << "layout " << static_cast<int>(ex.layout) << " j " << p.j;
      }
    }
    ASSERT_EQ(static_cast<int>(shown.size()), ex.choices);
    ASSERT_EQ(*shown.begin(), 1);
    ASSERT_EQ(*shown.rbegin(), ex.choices);
  }
}

TEST(SeriesRules, SingleGridsCiteOneValueOnce) {
  for (std::uint64_t seed = 1; seed <= 500; ++seed) {
    Random random;
    random.seed(seed);
    const RandomBelow draw = seeded(random);
    UsedMarks marks{};
    // The order of a run: the letter grid, then the number grid.
    for (const bool numbers : {false, true}) {
      if (numbers) free_marks(marks, 10, 35);
      const auto entries = single_entries(numbers, marks, draw);
      if (numbers) free_marks(marks, 1, 25);
      const auto order = single_order(marks, draw);
      std::set<int> cells(order.begin(), order.end());
      ASSERT_EQ(cells.size(), 25u);
      ASSERT_EQ(*cells.begin(), 1);
      ASSERT_EQ(*cells.rbegin(), 25);
      std::map<std::string, int> seen;
      for (const int e : order) ++seen[entries[static_cast<std::size_t>(e)]];
      ASSERT_EQ(seen.size(), 13u) << "seed " << seed;
      for (const auto& [value, times] : seen) {
        ASSERT_EQ(times, value == entries[13] ? 1 : 2) << "seed " << seed << " value " << value;
        if (numbers) {
          ASSERT_EQ(value.size(), 3u);
          ASSERT_EQ(value[0], ' ');
          ASSERT_TRUE(value.substr(1) >= "10" && value.substr(1) <= "33") << value;
        } else {
          ASSERT_TRUE(value.size() == 1 && value[0] >= 'A' && value[0] <= 'Z') << value;
        }
      }
    }
  }
}

}  // namespace
}  // namespace alir::series_spot
