/*
 * Turns a layout set, a word count and a layout number into screen positions for every letter
 * group. The patterns are constant tables naming a word and a group for each spot; place_groups
 * checks its arguments, picks one pattern and adds rows and columns. Patterns for pairs are used
 * twice for four words, with the word numbers raised by 2 the second time.
 */
#include "games/tangled_words/tangle_layouts.h"

#include <array>
#include <span>
#include <stdexcept>

namespace alir::tangled {
namespace {

// One group of one word of a pair or triple: "2a" is group a of the second.
struct Cell {
  // Counts from 1 within the pair or triple, while group counts from 0.
  int word;
  int group;
  // The array of three is two characters and the terminator, so "2c" becomes word 2, group 2.
  // Being consteval, it turns the tables into numbers while compiling.
  consteval Cell(const char (&text)[3]) : word(text[0] - '0'), group(text[1] - 'a') {}
};

// Word rows: the groups of each word, by column.
constexpr char kWordRows[5][4] = {"cba", "acb", "bac", "cab", "bca"};
// Each string lists the groups from left to right: "cbad" puts group c in the first column and d
// in the last.
constexpr char kLongWordRows[7][5] = {"dcba", "cbad", "dacb", "adcb", "bdca", "acbd", "cadb"};

// Pair mix: the upper row, then the lower row, by column.
constexpr Cell kPairMix[7][2][3] = {
    {{"2a", "1c", "2c"}, {"1a", "2b", "1b"}}, {{"1a", "2b", "2a"}, {"1c", "1b", "2c"}},
    {{"1b", "1a", "2a"}, {"1c", "2b", "2c"}}, {{"1a", "2c", "2b"}, {"1b", "2a", "1c"}},
    {{"1a", "1b", "2b"}, {"2a", "1c", "2c"}}, {{"1c", "1b", "2a"}, {"2c", "2b", "1a"}},
    {{"1c", "2c", "2a"}, {"2b", "1b", "1a"}},
};

// Layout 7 repeats layout 1 on purpose: that pattern comes up twice as often.
constexpr Cell kLongPairMix[7][2][4] = {
    {{"1a", "2a", "1b", "2b"}, {"1c", "2c", "1d", "2d"}}, {{"1c", "2c", "1d", "2d"}, {"1a", "2a", "1b", "2b"}},
    {{"1a", "1b", "2c", "2d"}, {"2a", "2b", "1c", "1d"}}, {{"1a", "1d", "2c", "2b"}, {"1b", "1c", "2d", "2a"}},
    {{"1a", "2b", "1c", "1d"}, {"2a", "1b", "2c", "2d"}}, {{"1d", "1c", "2c", "1a"}, {"2a", "2b", "1b", "2d"}},
    {{"1a", "2a", "1b", "2b"}, {"1c", "2c", "1d", "2d"}},
};

// Triple mix: rows 3, 9 and 15, by column.
constexpr Cell kTripleMix[8][3][3] = {
    {{"1a", "3a", "2a"}, {"3b", "2b", "1b"}, {"1c", "3c", "2c"}},
    {{"1a", "3b", "1c"}, {"3c", "2b", "3a"}, {"2a", "1b", "2c"}},
    {{"1b", "2a", "3b"}, {"3c", "2c", "3a"}, {"1c", "2b", "1a"}},
    {{"2a", "3c", "1a"}, {"1b", "2b", "3b"}, {"2c", "3a", "1c"}},
    {{"1a", "2a", "3a"}, {"2b", "3c", "3b"}, {"1b", "1c", "2c"}},
    {{"1c", "2b", "3c"}, {"1b", "1a", "2c"}, {"2a", "3a", "3b"}},
    {{"1b", "3c", "3b"}, {"2c", "1a", "3a"}, {"2b", "2a", "1c"}},
    {{"2b", "2a", "1b"}, {"2c", "1c", "3a"}, {"1a", "3c", "3b"}},
};

// Pair blocks: rows 3, 7, 11 and 15, each at columns x and x + 10.
constexpr Cell kPairBlocks[4][4][2] = {
    {{"1b", "1c"}, {"2a", "2d"}, {"1a", "1d"}, {"2b", "2c"}},
    {{"1a", "1d"}, {"1c", "1b"}, {"2c", "2b"}, {"2a", "2d"}},
    {{"1a", "2d"}, {"2c", "1b"}, {"1c", "2b"}, {"2a", "1d"}},
    {{"1d", "2a"}, {"2b", "1c"}, {"1b", "2c"}, {"1a", "2d"}},
};

// Three groups stand 15 columns apart, four groups 10 apart.
constexpr std::array kShortColumns{2, 17, 32};
constexpr std::array kLongColumns{2, 12, 22, 32};

// The string needs a letter for each column; its terminator is not read because the loop follows
// columns. Word 2 with "cba" goes on row 9, with group 2 at column 2, group 1 at 17 and group 0 at
// 32.
template <std::size_t N>
void place_word_row(std::vector<Placement>& out, int word, const char (&order)[N], std::span<const int> columns) {
  for (std::size_t j = 0; j < columns.size(); ++j)
    out.push_back({word, order[j] - 'a', 3 + 6 * (word - 1), columns[j]});
}

// A pair of the pair mix sets: word numbers first + 1 and first + 2, on the
// two rows given.
template <std::size_t Columns>
void place_pair(std::vector<Placement>& out, const Cell (&rows)[2][Columns], int first, int upper, int lower,
                std::span<const int> columns) {
  const int row_of[2] = {upper, lower};
  for (int r = 0; r < 2; ++r) {
    for (std::size_t j = 0; j < Columns; ++j) {
      // With first = 2, a cell "1c" becomes word 3, group 2, so the second pair reuses the pattern
      // for the third and fourth drawn words.
      const Cell& cell = rows[r][j];
      out.push_back({first + cell.word, cell.group, row_of[r], columns[j]});
    }
  }
}

// Keeps place_groups from returning positions for words that were not drawn, or from leaving drawn
// words without a place.
bool words_fit(LayoutSet set, int words) {
  switch (set) {
    case LayoutSet::word_rows:
    case LayoutSet::long_word_rows:
      return words == 2 || words == 3;
    case LayoutSet::pair_mix:
    case LayoutSet::long_pair_mix:
      return words == 2 || words == 4;
    case LayoutSet::triple_mix:
      return words == 3;
    case LayoutSet::pair_blocks:
      return words == 4;
  }
  return false;
}

}  // namespace

// These counts are the first dimensions of the pattern tables. They bound both the layout draw and
// the check in place_groups, so a table that grows or shrinks needs its count changed too.
int layout_count(LayoutSet set) {
  switch (set) {
    case LayoutSet::word_rows:
      return 5;
    case LayoutSet::long_word_rows:
    case LayoutSet::pair_mix:
    case LayoutSet::long_pair_mix:
      return 7;
    case LayoutSet::triple_mix:
      return 8;
    case LayoutSet::pair_blocks:
      return 4;
  }
  return 0;
}

std::vector<Placement> place_groups(LayoutSet set, int words, int layout) {
  // Checked before any table is indexed. A set outside the enum has a count of 0, so every layout
  // number is refused here.
  if (layout < 1 || layout > layout_count(set)) throw std::out_of_range("no such layout");
  if (!words_fit(set, words)) throw std::invalid_argument("the layout set has no place for that many words");
  const auto i = static_cast<std::size_t>(layout - 1);
  std::vector<Placement> out;
  switch (set) {
    case LayoutSet::word_rows:
      for (int w = 1; w <= words; ++w) place_word_row(out, w, kWordRows[i], kShortColumns);
      break;
    case LayoutSet::long_word_rows:
      for (int w = 1; w <= words; ++w) place_word_row(out, w, kLongWordRows[i], kLongColumns);
      break;
    case LayoutSet::pair_mix:
    case LayoutSet::long_pair_mix: {
      const bool long_words = set == LayoutSet::long_pair_mix;
      // The two column arrays have different types because their sizes differ, so one is made a
      // span explicitly to give both branches a common type.
      const std::span<const int> columns = long_words ? std::span<const int>(kLongColumns) : kShortColumns;
      auto pair = [&](int first, int upper, int lower) {
        if (long_words) {
          place_pair(out, kLongPairMix[i], first, upper, lower, columns);
        } else {
          place_pair(out, kPairMix[i], first, upper, lower, columns);
        }
      };
      // Two words are spread over rows 3 and 9. Four words need four rows, so the pairs close up
      // to rows 3 and 7, then 11 and 15, both in the same layout.
      if (words == 2) {
        pair(0, 3, 9);
      } else {
        pair(0, 3, 7);
        pair(2, 11, 15);
      }
      break;
    }
    case LayoutSet::triple_mix:
      // Unlike the word rows, a row here can hold groups of all three words; the rows are 3, 9 and
      // 15.
      for (int r = 0; r < 3; ++r) {
        for (std::size_t j = 0; j < kShortColumns.size(); ++j) {
          const Cell& cell = kTripleMix[i][r][j];
          out.push_back({cell.word, cell.group, 3 + 6 * r, kShortColumns[j]});
        }
      }
      break;
    case LayoutSet::pair_blocks:
      for (int first : {0, 2}) {
        // The pairs stand side by side on the same four rows: the first at columns 2 and 12, the
        // second at 22 and 32.
        const int x = first == 0 ? 2 : 22;
        for (int r = 0; r < 4; ++r) {
          for (int j = 0; j < 2; ++j) {
            const Cell& cell = kPairBlocks[i][r][j];
            out.push_back({first + cell.word, cell.group, 3 + 4 * r, x + 10 * j});
          }
        }
      }
      break;
  }
  return out;
}

}  // namespace alir::tangled
