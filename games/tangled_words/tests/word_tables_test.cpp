/*
 * Checks the word tables, the cutting of words into groups and the start-up check of the word
 * count. The tables are compared at chosen numbers, then scanned whole for length, capitals and
 * repeats. The count check is judged by what it leaves on a ScreenProbe.
 */
#include "games/tangled_words/word_tables.h"

#include <gtest/gtest.h>

#include <set>

#include "games/tangled_words/tests/screen_probe.h"

namespace alir::tangled {
namespace {

TEST(WordTables, EveryTableHoldsItsWordsInTheirOrder) {
  const WordTables tables = fill_word_tables();
  struct Spot {
    int length;
    int number;
    std::string_view word;
  };
  // The first, an inner and the last number of each table are tried, so a moved word that shifts
  // the numbers shows up.
  for (const Spot& spot : {Spot{6, 1, "FAMINE"}, Spot{6, 12, "IRONIE"}, Spot{6, 24, "MUSEAU"}, Spot{8, 1, "EMPEREUR"},
                           Spot{8, 13, "ALTITUDE"}, Spot{8, 24, "PORTRAIT"}, Spot{9, 1, "ADMIRABLE"},
                           Spot{9, 11, "TREMPETTE"}, Spot{9, 24, "TENDRESSE"}}) {
    EXPECT_EQ(tables.of_length(spot.length).word(spot.number), spot.word) << spot.length << " letters, " << spot.number;
  }
  for (int length : {6, 8, 9}) {
    const WordTable& table = tables.of_length(length);
    EXPECT_EQ(table.length, length);
    // A word listed twice would have two numbers, and the player could not tell which one the
    // puzzle wants.
    std::set<std::string_view> distinct;
    for (int n = 1; n <= kWordCount; ++n) {
      const std::string_view word = table.word(n);
      EXPECT_EQ(static_cast<int>(word.size()), length) << word;
      EXPECT_EQ(word.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string_view::npos) << word;
      distinct.insert(word);
    }
    EXPECT_EQ(distinct.size(), std::size_t{kWordCount}) << length << " letters";
  }
}

TEST(WordTables, GroupsCoverTheWordInReadingOrder) {
  struct Case {
    std::string_view word;
    std::vector<std::string_view> groups;
  };
  for (const Case& c : {Case{"FAMINE", {"FA", "MI", "NE"}}, Case{"EMPEREUR", {"EM", "PE", "RE", "UR"}},
                        Case{"ADMIRABLE", {"ADM", "IRA", "BLE"}}}) {
    EXPECT_EQ(letter_groups(c.word), c.groups) << c.word;
  }
}

TEST(WordTables, SizeCheckSpeaksOnlyForCountsThatDoNotFit) {
  EXPECT_TRUE(word_count_fits(kWordCount));
  for (int count : {11, 12, 24, 25}) {
    testing::ScreenProbe probe;
    // The title shows whether the screen was cleared. Counts 11 and 25 lie just outside the
    // limits, 12 and 24 on them.
    probe.console().move_cursor(5, 5);
    probe.console().write_line("TITLE");
    check_word_count(probe.console(), count);
    const bool fits = count == 12 || count == 24;
    EXPECT_EQ(probe.text_at(1, 1, 25), fits ? std::string(25, ' ') : "REVOIR LE NOMBRE DE MOTS ") << count;
    EXPECT_EQ(probe.text_at(5, 5, 5), fits ? "TITLE" : "     ") << count;
  }
}

}  // namespace
}  // namespace alir::tangled
