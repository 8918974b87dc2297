#include "games/phrase_rebuild/placement.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "console/random.h"

namespace alir::phrase {
namespace {

TEST(Placement, ColumnThenRowEachDrawnAgainUntilItFits) {
  // Length 10: columns floor(26 u), rows floor(16 u).
  const std::vector<double> draws{0.1,  0.5,  0.1,   0.99,        // col 2 again, 13; row 1 again, 15
                                  0.2,  0.99, 0.4,                // col 5; row 15 taken, 6
                                  0.8,  0.95, 0.31,  0.5,         // col 20; row 15 taken, 4 again, 8
                                  0.05, 0.3,  0.999, 0.5,  0.7};  // col 1 again, 7; row 15 taken, 8 taken, 11
  std::size_t next = 0;
  const auto places = place_groups({10, 10, 10, 10}, [&] { return draws.at(next++); });
  EXPECT_EQ(next, draws.size());
  const std::array<std::pair<int, int>, 4> expected{{{15, 13}, {6, 5}, {8, 20}, {11, 7}}};
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(places[k].row, expected[k].first) << "group " << k + 1;
    EXPECT_EQ(places[k].col, expected[k].second) << "group " << k + 1;
  }
}

// Over many seeds every group stays in the large box: four different rows
// 5 to 15, from column 5, ending at column 34 at the latest; and every such
// row and column is reached.
TEST(Placement, StaysInsideTheBoxOverManySeeds) {
  for (const std::array<int, kGroupCount> lengths :
       {std::array{2, 2, 2, 2}, std::array{24, 2, 10, 24}, std::array{30, 30, 30, 30}}) {
    std::array<std::set<int>, kGroupCount> cols;
    std::array<std::set<int>, kGroupCount> rows;
    for (std::uint64_t seed = 0; seed < 5000; ++seed) {
      Random random;
      random.seed(seed);
      const auto places = place_groups(lengths, [&] { return random.next_unit(); });
      std::set<int> used;
      for (std::size_t k = 0; k < kGroupCount; ++k) {
        const GroupPlace p = places[k];
        ASSERT_GE(p.col, 5) << "seed " << seed;
        ASSERT_LE(p.col + lengths[k] - 1, 34) << "seed " << seed;
        ASSERT_GE(p.row, 5) << "seed " << seed;
        ASSERT_LE(p.row, 15) << "seed " << seed;
        ASSERT_TRUE(used.insert(p.row).second) << "seed " << seed << ": row " << p.row << " twice";
        cols[k].insert(p.col);
        rows[k].insert(p.row);
      }
    }
    for (std::size_t k = 0; k < kGroupCount; ++k) {
      EXPECT_EQ(cols[k].size(), static_cast<std::size_t>(35 - lengths[k] - 5 + 1)) << "length " << lengths[k];
      EXPECT_EQ(rows[k].size(), 11u);
    }
  }
}

}  // namespace
}  // namespace alir::phrase
