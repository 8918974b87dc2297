/*
 * Checks the grid sizes, the start cells of the eight directions and that words stay inside the
 * grid. Random draws come from generators with fixed seeds, so a failure can be repeated. To test
 * one direction at a time, the first draw, which LetterGrid uses for the direction, is forced
 * while the others stay random. Many grids are built per case so that the start cells seen fill
 * their range.
 */
#include "games/word_grid/letter_grid.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace alir {
namespace {

TEST(GridSize, GrowsByAColumnThenARowWithEachLevel) {
  // Level 8 makes seven steps, four columns and three rows, so length 10 gives 14 by 13 and an
  // empty word 4 by 3.
  const struct {
    int length, level;
    GridSize size;
  } cases[] = {{4, 1, {4, 4}}, {4, 2, {5, 4}}, {4, 3, {5, 5}}, {4, 4, {6, 5}},    {4, 5, {6, 6}},
               {4, 6, {7, 6}}, {4, 7, {7, 7}}, {4, 8, {8, 7}}, {10, 8, {14, 13}}, {0, 8, {4, 3}}};
  for (const auto& c : cases) {
    EXPECT_EQ(grid_size(c.length, c.level), c.size) << "length " << c.length << " level " << c.level;
  }
}

// The first draw picks the direction; the others come from a generator.
RandomBelow forcing_direction(int direction, std::mt19937& gen, int* direction_range) {
  // Copying a std::function copies the lambda, so the flag is shared to let the copies agree on
  // whether the first draw was made. gen and direction_range must outlive the result.
  auto first = std::make_shared<bool>(true);
  return [=, &gen](int n) {
    if (*first) {
      *first = false;
      *direction_range = n;
      // LetterGrid adds 1 to this draw.
      return direction - 1;
    }
    return std::uniform_int_distribution<int>(0, n - 1)(gen);
  };
}

// Each direction over many grids of a 4-letter word at level 8 (8 by 7):
// the word always reads along its step, and the start cells cover exactly
// the range of that direction.
TEST(LetterGrid, StartCellsAndStepsOfTheEightDirections) {
  // The limits are those of start_range with the upper bound left out: direction 3 has columns 4
  // to 8, so 4 to 7 are drawn.
  const struct {
    int direction;
    int dx, dy;
    int x_first, x_last, y_first, y_last;
  } cases[] = {
      {1, 1, 0, 1, 4, 1, 6},  {2, 0, 1, 1, 4, 1, 3},   // top to bottom: columns 1 to C - L only
      {3, -1, 0, 4, 7, 1, 6}, {4, 0, -1, 1, 7, 4, 6},  // bottom to top: columns 1 to C - 1
      {5, 1, -1, 1, 4, 4, 6}, {6, 1, 1, 1, 4, 1, 3},  {7, -1, 1, 4, 7, 1, 3}, {8, -1, -1, 4, 7, 4, 6},
  };
  const std::string word = "CHAT";
  std::mt19937 gen(42);
  for (const auto& c : cases) {
    std::set<int> xs, ys;
    for (int run = 0; run < 400; ++run) {
      int range = 0;
      const LetterGrid grid(word, 8, forcing_direction(c.direction, gen, &range));
      ASSERT_EQ(range, 8);
      ASSERT_EQ(grid.direction(), c.direction);
      ASSERT_EQ(grid.size(), (GridSize{8, 7}));
      for (int k = 1; k <= 4; ++k) {
        ASSERT_EQ(grid.word_x(k), grid.word_x(1) + (k - 1) * c.dx) << "direction " << c.direction;
        ASSERT_EQ(grid.word_y(k), grid.word_y(1) + (k - 1) * c.dy) << "direction " << c.direction;
        ASSERT_EQ(grid.at(grid.word_x(k), grid.word_y(k)), word[static_cast<std::size_t>(k - 1)]);
      }
      xs.insert(grid.word_x(1));
      ys.insert(grid.word_y(1));
    }
    EXPECT_EQ(*xs.begin(), c.x_first) << "direction " << c.direction;
    EXPECT_EQ(*xs.rbegin(), c.x_last) << "direction " << c.direction;
    // With the first and last values right, this count shows that no start column between them was
    // missed.
    EXPECT_EQ(static_cast<int>(xs.size()), c.x_last - c.x_first + 1) << "direction " << c.direction;
    EXPECT_EQ(*ys.begin(), c.y_first) << "direction " << c.direction;
    EXPECT_EQ(*ys.rbegin(), c.y_last) << "direction " << c.direction;
  }
}

TEST(LetterGrid, EveryWordLengthAndLevelStaysInsideTheGrid) {
  std::mt19937 gen(7);
  auto random = [&gen](int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); };
  for (int length = 1; length <= 10; ++length) {
    const std::string word = std::string("ABCDEFGHIJ").substr(0, static_cast<std::size_t>(length));
    for (int level = 1; level <= 8; ++level) {
      for (int run = 0; run < 200; ++run) {
        const LetterGrid grid(word, level, random);
        ASSERT_GE(grid.direction(), 1);
        ASSERT_LE(grid.direction(), level);
        for (int k = 1; k <= length; ++k) {
          ASSERT_GE(grid.word_x(k), 1);
          ASSERT_LE(grid.word_x(k), grid.size().columns);
          ASSERT_GE(grid.word_y(k), 1);
          ASSERT_LE(grid.word_y(k), grid.size().rows);
        }
      }
    }
  }
}

TEST(LetterGrid, LevelOneReadsLeftToRightFromColumnOneAboveTheLastRow) {
  std::mt19937 gen(3);
  auto random = [&gen](int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); };
  std::set<int> rows;
  for (int run = 0; run < 300; ++run) {
    // The grid is 4 by 4, so the column range is 1 to 1 and needs no draw, and the row range 1 to
    // 4 gives rows 1 to 3.
    const LetterGrid grid("CHAT", 1, random);
    ASSERT_EQ(grid.direction(), 1);
    ASSERT_EQ(grid.word_x(1), 1);
    rows.insert(grid.word_y(1));
  }
  EXPECT_EQ(rows, (std::set<int>{1, 2, 3}));
}

TEST(LetterGrid, EmptyWordGivesRandomLettersOnly) {
  std::mt19937 gen(5);
  auto random = [&gen](int n) {
    // A distribution from 0 to n - 1 needs n of at least 1. An empty word can reverse a range, as
    // at level 1 where the rows run from 1 to 0, and no draw may be made then.
    EXPECT_GT(n, 0);
    return std::uniform_int_distribution<int>(0, n - 1)(gen);
  };
  for (int level = 1; level <= 8; ++level) {
    for (int run = 0; run < 50; ++run) {
      const LetterGrid grid("", level, random);
      // At level 1 the grid has no cells, so the loops below do not run.
      ASSERT_EQ(grid.size(), grid_size(0, level));
      for (int x = 1; x <= grid.size().columns; ++x) {
        for (int y = 1; y <= grid.size().rows; ++y) {
          ASSERT_GE(grid.at(x, y), 'A');
          ASSERT_LE(grid.at(x, y), 'Z');
        }
      }
    }
  }
}

}  // namespace
}  // namespace alir
