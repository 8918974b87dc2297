#include "games/letter_pair/scroll_line.h"

#include <gtest/gtest.h>

namespace alir {
namespace {

// A store whose records 1, 2, ... hold the words given, padded with blanks.
WordStore store_of(const std::vector<std::string>& words) {
  WordStore store;
  for (std::size_t i = 0; i < words.size(); ++i) {
    for (std::size_t j = 0; j < words[i].size(); ++j) store.put(static_cast<int>(11 * i + j + 1), words[i][j]);
  }
  return store;
}

// A line of 11 slots: the word given in one slot, the others blank.
std::string line_with(const std::string& word, int slot) {
  std::string line(kLineLength, ' ');
  line.replace(static_cast<std::size_t>(11 * slot), word.size(), word);
  return line;
}

TEST(ScrollLine, SlotsOfTheRecordsInTheOrderDrawn) {
  const WordStore store = store_of({"CHAT", "PORTE SAC", "ABCDEFGHIJ"});
  const std::string line = scroll_line(store, {3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11});
  ASSERT_EQ(line.size(), static_cast<std::size_t>(kLineLength));
  EXPECT_EQ(line.substr(0, 33), "ABCDEFGHIJ CHAT       PORTE SAC  ");
  EXPECT_EQ(line.substr(33), std::string(88, ' '));
}

TEST(ScrollLine, PairPossibleOnlyWhereThePairIsLookedFor) {
  const struct {
    std::string line;
    bool possible;
  } cases[] = {
      {std::string(kLineLength, ' '), false},
      {line_with("A B C D E", 0), false},  // letters, never two side by side
      {line_with("AB", 0), true},          // positions 1-2
      {line_with("AB", 7), true},          // positions 78-79
      {line_with("AB", 8), false},         // positions 89-90: 89 is never tried
      {line_with("AB", 9), false},         // positions 100-101: 100 is never tried
      {line_with("AB", 10), false},        // positions 111-112: past 109
      {line_with("ABC", 9), true},         // positions 101-102
  };
  for (const auto& c : cases) EXPECT_EQ(pair_possible(c.line), c.possible) << '"' << c.line << '"';
}

TEST(ScrollLine, ChoosePairSkipsPlacesWithBlanks) {
  // PIE stands at positions 23-25. The draws (r, k - 1) try positions 1
  // (blanks), 21 (" P") and 24 ("IE").
  const std::string line = line_with("PIE", 2);
  const std::vector<int> draws{0, 0, 2, 0, 2, 3};
  std::size_t next = 0;
  const std::string pair = choose_pair(line, [&](int n) {
    EXPECT_EQ(n, next % 2 == 0 ? 11 : 8);
    return draws.at(next++);
  });
  EXPECT_EQ(pair, "IE");
  EXPECT_EQ(next, draws.size());
}

TEST(ScrollLine, PairCountedInsideTheSlotsOnly) {
  std::string three(kLineLength, ' ');
  three.replace(0, 10, "ABXAB  ABZ");
  three.replace(44, 2, "AB");
  const struct {
    std::string line;
    std::string pair;
    int count;
  } cases[] = {
      {three, "AB", 4},
      {line_with("ABCDEFGHIJ", 3), "IJ", 1},  // characters 9 and 10 of a slot
      {line_with("AAA", 0), "AA", 2},         // overlapping places count each
      {line_with("AB", 5), "BA", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(pair_count(c.line, c.pair), c.count) << '"' << c.line << "\" " << c.pair;
}

TEST(ScrollLine, RotateMovesEveryCharacterOnePlaceRight) {
  std::string line = "ABCDE";
  rotate_line(line);
  EXPECT_EQ(line, "EABCD");
  std::string full = line_with("CHAT", 0);
  for (int i = 0; i < kLineLength; ++i) rotate_line(full);
  EXPECT_EQ(full, line_with("CHAT", 0)) << "a full circle in 121 steps";
}

TEST(ScrollLine, StoreHasPairLooksAtTheFirst299Records) {
  std::vector<std::string> letters(299, "A");
  EXPECT_FALSE(store_has_pair(store_of(letters)));
  EXPECT_FALSE(store_has_pair(WordStore{}));
  letters.back() = "A B";
  EXPECT_FALSE(store_has_pair(store_of(letters)));
  letters.back() = "AB";
  EXPECT_TRUE(store_has_pair(store_of(letters)));
  letters.back() = "A";
  letters.push_back("AB");  // record 300 is never drawn
  EXPECT_FALSE(store_has_pair(store_of(letters)));
}

}  // namespace
}  // namespace alir
