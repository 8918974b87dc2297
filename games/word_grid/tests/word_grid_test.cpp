#include "games/word_grid/word_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "tests/support/replay_harness.h"

namespace alir {
namespace {

using testing::replay;
using testing::ReplaySetup;
using testing::same_word_records;

// Through the rules and the level question, until the grid of the first turn
// and its answer dots are up.
std::string to_first_grid(const std::string& level, const std::string& dots = ". ") {
  return "until 1 8 \"REGLE DU JEU : \"\nkey SPACE\nuntil 22 3 \"Quel est votre niveau (DE 1 A 8) ? _\"\ntype \"" +
         level + "\\r\"\nuntil 22 12 \"" + dots + "\" 20000\n";
}

ReplaySetup list_of(const std::string& motlst) {
  ReplaySetup setup;
  setup.motlst = motlst;
  return setup;
}

// The grid as shown: columns by rows of "letter." from (2, 6).
struct ShownGrid {
  int columns = 0;
  int rows = 0;
};

ShownGrid shown_grid(const testing::Replay& run) {
  ShownGrid grid;
  while (run.cells(2, 6 + 2 * grid.columns, 2).size() == 2 && run.cells(2, 7 + 2 * grid.columns, 1) == ".") {
    ++grid.columns;
  }
  while (run.cells(2 + grid.rows, 7, 1) == ".") ++grid.rows;
  return grid;
}

// The row (from 2) where word stands left to right from column 6, or 0.
int row_reading(const testing::Replay& run, const std::string& word, int first_row, int last_row) {
  std::string spaced;
  for (char c : word) spaced += std::string(1, c) + ".";
  for (int r = first_row; r <= last_row; ++r) {
    if (run.cells(r, 6, static_cast<int>(spaced.size())) == spaced) return r;
  }
  return 0;
}

// Level entries outside 1-8 play as level 1: the grid is the word's size,
// the word reads from column 1 and never on the last row.
TEST(WordGrid, LevelOneGridIsTheWordsSizeWithTheWordLeftToRight) {
  for (const char* entry : {"1", "0", "9", "-3"}) {
    const auto run = replay(play_word_grid, to_first_grid(entry, ". . . . "), list_of(same_word_records("CHAT")));
    EXPECT_EQ(run.status, 0) << run.errors;
    const ShownGrid grid = shown_grid(run);
    EXPECT_EQ(grid.columns, 4) << "entry " << entry;
    EXPECT_EQ(grid.rows, 4) << "entry " << entry;
    EXPECT_NE(row_reading(run, "CHAT", 2, 4), 0) << "entry " << entry << "\n" << run.screen;
    EXPECT_EQ(run.cells(3, 2, 4), "    ") << "the list is hidden";
  }
}

TEST(WordGrid, LevelEightGridOfATenLetterWord) {
  const std::string word = "ABCDEFGHIJ";
  const auto run = replay(play_word_grid, to_first_grid("8", ". . . . . . . . . . "), list_of(same_word_records(word)));
  const ShownGrid grid = shown_grid(run);
  EXPECT_EQ(grid.columns, 14);
  EXPECT_EQ(grid.rows, 13);
  EXPECT_EQ(run.cells(15, 6, 28), std::string(28, ' '));
  // The word stands in a line of the grid in one of the eight directions.
  auto letter = [&](int x, int y) { return run.cells(y + 1, 6 + 2 * (x - 1), 1); };
  int found = 0;
  for (int x0 = 1; x0 <= 14; ++x0) {
    for (int y0 = 1; y0 <= 13; ++y0) {
      for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
          if (dx == 0 && dy == 0) continue;
          int k = 0;
          for (; k < 10; ++k) {
            const int x = x0 + k * dx, y = y0 + k * dy;
            if (x < 1 || x > 14 || y < 1 || y > 13 || letter(x, y) != word.substr(static_cast<std::size_t>(k), 1))
              break;
          }
          if (k == 10) ++found;
        }
      }
    }
  }
  EXPECT_GE(found, 1) << run.screen;
}

// A right answer, typed in lower case: the message, the point, then the
// word revealed in colour 3 (blanks replace its dots). The asked count is
// written at the end of the turn, so it still reads 0 during the reveal.
TEST(WordGrid, RightAnswerScoresThenRevealsTheWord) {
  const std::string script = to_first_grid("1", ". . . . ") +
                             "type \"chat\"\nwait 100\nexpect 22 12 \"c h a t \"\nkey ENTER\n"
                             "until 24 15 \"Tres Bien ...\" 1000\nuntil 22 34 \"1 /0\" 2000\nwait 100\n";
  const auto run = replay(play_word_grid, script, list_of(same_word_records("CHAT")));
  EXPECT_EQ(run.status, 0) << run.errors;
  std::string revealed;
  for (int r = 2; r <= 4; ++r) {
    if (run.cells(r, 6, 8) == "C H A T ") revealed = std::to_string(r);
  }
  ASSERT_FALSE(revealed.empty()) << run.screen;
  const int r = std::stoi(revealed);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(run.colour(r, 6 + 2 * k), '3');
  EXPECT_EQ(run.colour(r == 2 ? 3 : 2, 6), '1') << "the other rows keep colour 1";
}

TEST(WordGrid, OneConfirmationATurnThenTheNextTurn) {
  // An extra letter is wrong; the word is still revealed, then a new turn
  // shows its list with the score 0/1.
  const std::string script = to_first_grid("1", ". . . . ") +
                             "type \"chats\\r\"\nuntil 24 10 \"Non, recommencez ...\" 1000\n"
                             "until 22 34 \"0 /1\" 10000\nuntil 3 2 \"CHAT\" 1000\n";
  const auto run = replay(play_word_grid, script, list_of(same_word_records("CHAT")));
  EXPECT_EQ(run.status, 0) << run.errors;
  // The fifth letter typed stays on row 22: only the word's four places are erased.
  EXPECT_EQ(run.cells(22, 12, 10), "        s ");
}

TEST(WordGrid, TimeOutAfterSixtySeconds) {
  const std::string script = to_first_grid("1", ". . . . ") +
                             "wait 59000\nexpect 22 3 \"59 \"\nexpect-not 24 10 \"Tu n'as\"\n"
                             "until 24 10 \"Tu n'as plus le temps\" 2000\nexpect 22 3 \"60 \"\n";
  const auto run = replay(play_word_grid, script, list_of(same_word_records("CHAT")));
  EXPECT_EQ(run.status, 0) << run.errors;
}

TEST(WordGrid, EscapeInATurnEndsWithoutTheReveal) {
  const auto run =
      replay(play_word_grid, to_first_grid("3", ". . . . ") + "key ESC\nuntil exit 1000\nexpect mode text80\n",
             list_of(same_word_records("CHAT")));
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_NE(run.log.find("exit 0"), std::string::npos);
}

TEST(WordGrid, EscapeOnTheRulesEndsBeforeTheLevelQuestion) {
  const auto run =
      replay(play_word_grid, "until 1 8 \"REGLE DU JEU : \"\nkey ESC\nuntil exit 1000\nexpect mode text80\n",
             list_of(same_word_records("CHAT")));
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.log.find("file open"), std::string::npos);
}

// A record of two words gives them run together; typing the blank is wrong.
TEST(WordGrid, RecordOfTwoWordsIsOneWordWithoutTheBlank) {
  const auto right =
      replay(play_word_grid,
             to_first_grid("1", ". . . . . . . . ") + "type \"portesac\\r\"\nuntil 24 15 \"Tres Bien ...\" 1000\n",
             list_of(same_word_records("PORTE SAC")));
  EXPECT_EQ(right.status, 0) << right.errors;
  EXPECT_EQ(shown_grid(right).columns, 8);
  const auto wrong =
      replay(play_word_grid,
             to_first_grid("1", ". . . . . . . . ") + "type \"porte sac\\r\"\nuntil 24 10 \"Non, recommencez\" 1000\n",
             list_of(same_word_records("PORTE SAC")));
  EXPECT_EQ(wrong.status, 0) << wrong.errors;
}

// Blank records give an empty target word: no word in the grid, no answer
// places, and only an empty answer is right.
TEST(WordGrid, EmptyWordPlaysAnEmptyTurn) {
  const std::string blank = same_word_records("");
  const auto level1 =
      replay(play_word_grid, to_first_grid("1", "") + "wait 5000\nkey ENTER\nuntil 24 15 \"Tres Bien ...\" 1000\n",
             list_of(blank));
  EXPECT_EQ(level1.status, 0) << level1.errors;
  EXPECT_EQ(shown_grid(level1).columns, 0);
  const auto level8 =
      replay(play_word_grid,
             to_first_grid("8", "") + "until 2 7 \".\" 2000\ntype \"a\\r\"\nuntil 24 10 \"Non, recommencez\" 1000\n",
             list_of(blank));
  EXPECT_EQ(level8.status, 0) << level8.errors;
  EXPECT_EQ(shown_grid(level8).columns, 4);
  EXPECT_EQ(shown_grid(level8).rows, 3);
}

TEST(WordGrid, ListOf299RecordsStopsWhenTheMissingRecordIsDrawn) {
  ReplaySetup setup = list_of(same_word_records("CHAT", 299));
  setup.random_keys = {100000, 11};
  const auto run = replay(play_word_grid, to_first_grid("8", ". . . . "), setup);
  EXPECT_EQ(run.status, 100) << run.errors;
  EXPECT_NE(run.errors.find("Runtime error 100 at "), std::string::npos);
  EXPECT_GT(std::count(run.log.begin(), run.log.end(), '\n'), 100) << "several turns were played first";
  setup.motlst = same_word_records("CHAT", 300);
  EXPECT_EQ(replay(play_word_grid, to_first_grid("8", ". . . . "), setup).status, 0);
}

TEST(WordGrid, MissingListStopsAtTheFirstTurn) {
  const auto run =
      replay(play_word_grid,
             "until 1 8 \"REGLE DU JEU : \"\nkey SPACE\nuntil 22 3 \"Quel est\"\ntype \"1\\r\"\nuntil exit 1000\n");
  EXPECT_EQ(run.status, 2) << run.errors;
  EXPECT_NE(run.errors.find("Runtime error 002 at "), std::string::npos);
}

}  // namespace
}  // namespace alir
