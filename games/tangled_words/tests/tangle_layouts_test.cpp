/*
 * Checks where the letter groups are placed, without drawing anything. For a layout set, a number
 * of words and a layout counted from 1, place_groups returns a list of placements, which the tests
 * compare with the grid the set may use and with the full list of groups. Further tests pin the
 * row rule of the word-row sets, a pair of equal layouts and the exceptions for bad arguments.
 */
#include "games/tangled_words/tangle_layouts.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

#include "games/tangled_words/word_tables.h"

namespace alir::tangled {
namespace {

// The rows and columns each layout set may use, by number of words.
struct Grid {
  std::set<int> rows;
  std::set<int> cols;
};

// The word count matters because two words use just rows 3 and 9, while three or four words need
// more; triple_mix and pair_blocks have one fixed grid.
Grid grid_of(LayoutSet set, int words) {
  const std::set<int> short_cols{2, 17, 32};
  const std::set<int> long_cols{2, 12, 22, 32};
  switch (set) {
    case LayoutSet::word_rows:
      return {words == 2 ? std::set<int>{3, 9} : std::set<int>{3, 9, 15}, short_cols};
    case LayoutSet::long_word_rows:
      return {words == 2 ? std::set<int>{3, 9} : std::set<int>{3, 9, 15}, long_cols};
    case LayoutSet::pair_mix:
      return {words == 2 ? std::set<int>{3, 9} : std::set<int>{3, 7, 11, 15}, short_cols};
    case LayoutSet::long_pair_mix:
      return {words == 2 ? std::set<int>{3, 9} : std::set<int>{3, 7, 11, 15}, long_cols};
    case LayoutSet::triple_mix:
      return {{3, 9, 15}, short_cols};
    case LayoutSet::pair_blocks:
      return {{3, 7, 11, 15}, long_cols};
  }
  // Reached by a value outside the cases above; the empty grid then makes every placement fail.
  return {};
}

TEST(TangleLayouts, EveryLayoutPlacesEachGroupOnceOnItsGrid) {
  const std::map<LayoutSet, int> layouts{{LayoutSet::word_rows, 5},  {LayoutSet::long_word_rows, 7},
                                         {LayoutSet::pair_mix, 7},   {LayoutSet::long_pair_mix, 7},
                                         {LayoutSet::triple_mix, 8}, {LayoutSet::pair_blocks, 4}};
  for (int k = 0; k < kPuzzleKindCount; ++k) {
    const KindInfo& info = kind_info(static_cast<PuzzleKind>(k));
    ASSERT_EQ(layout_count(info.set), layouts.at(info.set)) << info.label;
    const Grid grid = grid_of(info.set, info.words);
    for (int layout = 1; layout <= layout_count(info.set); ++layout) {
      const std::string where =
          std::string(info.label) + ", kind " + std::to_string(k) + ", layout " + std::to_string(layout);
      // insert reports false for a pair already there, so these sets catch a group placed twice
      // and two groups on one spot.
      std::set<std::pair<int, int>> groups;
      std::set<std::pair<int, int>> places;
      for (const Placement& p : place_groups(info.set, info.words, layout)) {
        EXPECT_TRUE(groups.insert({p.word, p.group}).second) << where << ": group " << p.word << p.group << " twice";
        EXPECT_TRUE(places.insert({p.row, p.col}).second) << where << ": two groups at " << p.row << "," << p.col;
        EXPECT_TRUE(grid.rows.contains(p.row)) << where << ": row " << p.row;
        EXPECT_TRUE(grid.cols.contains(p.col)) << where << ": column " << p.col;
      }
      // Comparing with the full list also catches a group left out: three words of three groups
      // must give 9 pairs, with words counted from 1 and groups from 0.
      std::set<std::pair<int, int>> all;
      for (int w = 1; w <= info.words; ++w) {
        for (int g = 0; g < group_count(info.length); ++g) all.insert({w, g});
      }
      EXPECT_EQ(groups, all) << where;
    }
  }
}

TEST(TangleLayouts, WordRowsKeepEachWordOnItsRowButNeverInItsOrder) {
  for (LayoutSet set : {LayoutSet::word_rows, LayoutSet::long_word_rows}) {
    for (int words : {2, 3}) {
      for (int layout = 1; layout <= layout_count(set); ++layout) {
        std::map<int, std::map<int, int>> by_word;  // word -> column -> group
        for (const Placement& p : place_groups(set, words, layout)) {
          EXPECT_EQ(p.row, 3 + 6 * (p.word - 1)) << "layout " << layout;
          by_word[p.word][p.col] = p.group;
        }
        for (const auto& [word, columns] : by_word) {
          bool in_order = true;
          int expected = 0;
          // The map runs through the columns from left to right, so an untangled word would give
          // groups 0, 1, 2. The order c b a gives 2 first and fails at once.
          for (const auto& [col, group] : columns) in_order = in_order && group == expected++;
          EXPECT_FALSE(in_order) << "layout " << layout << ", word " << word;
        }
      }
    }
  }
}

TEST(TangleLayouts, LongPairMixSevenRepeatsOne) {
  for (int words : {2, 4}) {
    const auto first = place_groups(LayoutSet::long_pair_mix, words, 1);
    const auto seventh = place_groups(LayoutSet::long_pair_mix, words, 7);
    ASSERT_EQ(first.size(), seventh.size());
    // Placements are compared by position in the list, so the order of the groups must match as
    // well as their places.
    for (std::size_t i = 0; i < first.size(); ++i) {
      EXPECT_EQ(first[i].word, seventh[i].word);
      EXPECT_EQ(first[i].group, seventh[i].group);
      EXPECT_EQ(first[i].row, seventh[i].row);
      EXPECT_EQ(first[i].col, seventh[i].col);
    }
  }
}

TEST(TangleLayouts, RejectsLayoutsAndWordCountsTheSetHasNot) {
  // Layouts 0 and 6 lie just outside 1 to 5. In the last call layout 1 is valid, so the word count
  // causes the exception.
  EXPECT_THROW(place_groups(LayoutSet::word_rows, 2, 0), std::out_of_range);
  EXPECT_THROW(place_groups(LayoutSet::word_rows, 2, 6), std::out_of_range);
  EXPECT_THROW(place_groups(LayoutSet::triple_mix, 2, 1), std::invalid_argument);
}

}  // namespace
}  // namespace alir::tangled
