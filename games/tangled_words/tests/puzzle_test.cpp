/*
 * Checks how a puzzle is drawn, which answers it accepts and what it puts on the screen. One draw
 * test feeds draw_puzzle a fixed list of unit values to pin exact results, the other a real random
 * source to pin ranges. Later tests skip the draw and fill a Puzzle by hand, and the screen tests
 * read text back through a ScreenProbe at given rows and columns.
 */
#include "games/tangled_words/puzzle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>

#include "games/tangled_words/tests/screen_probe.h"

namespace alir::tangled {
namespace {

// Hands out the given values, in order.
UnitSource units(std::deque<double> values) {
  // The lambda is mutable because each call removes a value from its own list. A test must give at
  // least as many values as the draw takes, since front() needs a non-empty deque.
  return [values = std::move(values)]() mutable {
    const double u = values.front();
    values.pop_front();
    return u;
  };
}

// The unit value that draws word number n out of 24.
double for_number(int n) { return (n - 1 + 0.5) / kWordCount; }

TEST(Puzzle, NumberDrawRedrawsRepeatsThenDrawsTheLayout) {
  // The second and fourth values repeat word 3 and are dropped, so five draws give three numbers.
  // The sixth picks the layout: 0.99 x 8 = 7.92 lies in the last of eight equal parts, hence 8.
  const Puzzle p =
      draw_puzzle(PuzzleKind::three_of_six_mixed,
                  units({for_number(3), for_number(3), for_number(17), for_number(3), for_number(8), 0.99}));
  EXPECT_EQ(p.numbers, (std::vector<int>{3, 17, 8}));
  EXPECT_EQ(p.layout, 8);
  EXPECT_EQ(p.correction, " 3 17 8");
}

TEST(Puzzle, DrawsStayInRangeAndPairwiseDifferent) {
  Random random;
  const UnitSource unit = [&] { return random.next_unit(); };
  for (int k = 0; k < kPuzzleKindCount; ++k) {
    const auto kind = static_cast<PuzzleKind>(k);
    for (int i = 0; i < 200; ++i) {
      const Puzzle p = draw_puzzle(kind, unit);
      ASSERT_EQ(static_cast<int>(p.numbers.size()), kind_info(kind).words);
      EXPECT_EQ(std::set<int>(p.numbers.begin(), p.numbers.end()).size(), p.numbers.size());
      for (int n : p.numbers) EXPECT_TRUE(n >= 1 && n <= kWordCount) << n;
      EXPECT_GE(p.layout, 1);
    }
  }
}

TEST(Puzzle, AcceptsEveryOrderAsAWholeString) {
  Puzzle p;
  p.numbers = {5, 12};
  p.accepted = accepted_answers(p.numbers);
  EXPECT_EQ(p.accepted, (std::vector<std::string>{"512", "125"}));
  // A part of the answer, a leading zero, a space or an extra digit makes the whole string wrong.
  for (std::string_view wrong : {"", "5", "12", "0512", "5 12", "5120", "1205", "51", "152"})
    EXPECT_FALSE(is_accepted(p, wrong)) << wrong;

  const auto three = accepted_answers({3, 17, 8});
  EXPECT_EQ(std::set<std::string>(three.begin(), three.end()),
            (std::set<std::string>{"3178", "3817", "1738", "1783", "8317", "8173"}));

  // Two-digit numbers keep the 24 orders apart as strings; 1 and 11, for instance, would give 111
  // both ways.
  const auto four = accepted_answers({10, 12, 13, 14});
  EXPECT_EQ(std::set<std::string>(four.begin(), four.end()).size(), 24U);
  EXPECT_TRUE(std::find(four.begin(), four.end(), "14131210") != four.end());
  EXPECT_EQ(correction_text({10, 12}), " 10 12");
}

TEST(Puzzle, ShowsTheGroupsAtTheirPlacesAndTheLabel) {
  testing::ScreenProbe probe;
  const WordTables tables = fill_word_tables();
  Puzzle p;
  p.kind = PuzzleKind::two_of_six_rows;
  p.numbers = {5, 12};  // IVOIRE, IRONIE
  p.layout = 1;         // c b a
  show_puzzle(probe.console(), tables, p);
  EXPECT_EQ(probe.text_at(3, 1, 40), " RE             OI             IV       ");
  EXPECT_EQ(probe.text_at(9, 1, 40), " IE             ON             IR       ");
  EXPECT_EQ(probe.text_at(23, 11, 19), "2 mots de 6 lettres");

  // Words 3 and 4 repeat the pattern of words 1 and 2 in the right half: row 3 reads 1d 2a 3d 4a,
  // that is UR EL UR PO.
  testing::ScreenProbe blocks;
  p.kind = PuzzleKind::four_of_eight_blocks;
  p.numbers = {1, 2, 23, 24};  // EMPEREUR ELEPHANT FLATTEUR PORTRAIT
  p.layout = 4;                // 1d 2a / 2b 1c / 1b 2c / 1a 2d
  show_puzzle(blocks.console(), tables, p);
  EXPECT_EQ(blocks.text_at(3, 2, 33), "UR        EL        UR        PO ");
  EXPECT_EQ(blocks.text_at(15, 2, 33), "EM        NT        FL        IT ");
}

// Words stand on alternate rows from row 4, so number 24 is on row 4 + 2 x 7 = 18.
TEST(Puzzle, WordTableStandsThreeToARow) {
  const WordTables tables = fill_word_tables();
  testing::ScreenProbe nine;
  show_word_table(nine.console(), tables.nine);
  EXPECT_EQ(nine.text_at(1, 1, 17), "MOTS DE 9 LETTRES");
  EXPECT_EQ(nine.text_at(4, 1, 40), " 1 ADMIRABLE  2 BRINDILLE  3 BLANCHEUR  ");
  EXPECT_EQ(nine.text_at(18, 27, 14), "24 TENDRESSE  ");
  EXPECT_TRUE(nine.row_blank(5));
  EXPECT_TRUE(nine.row_blank(19));

  testing::ScreenProbe eight;
  show_word_table(eight.console(), tables.eight);
  EXPECT_EQ(eight.text_at(1, 1, 17), "MOTS DE 8 LETTRES");
  EXPECT_EQ(eight.text_at(4, 1, 40), " 1 EMPEREUR    2 ELEPHANT    3 INCENDIE ");
  EXPECT_EQ(eight.text_at(18, 29, 12), "24 PORTRAIT ");

  testing::ScreenProbe six;
  show_word_table(six.console(), tables.six);
  EXPECT_EQ(six.text_at(6, 1, 40), " 4 FLEUVE      5 IVOIRE      6 GLOIRE   ");
}

}  // namespace
}  // namespace alir::tangled
