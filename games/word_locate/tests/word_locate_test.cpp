/*
 * Plays word_locate from key scripts through the replay harness and checks screen, colours, exit
 * status and errors. The list comes from records the test builds. Where a test has to know the
 * drawn words, it replays the opening once, reads them off with shown and runs again with the same
 * setup, which has to bring up the same list. Identical records avoid that, as any draw then gives
 * the same word.
 */
#include "games/word_locate/word_locate.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/replay_harness.h"

namespace alir {
namespace {

using testing::records;
using testing::replay;
using testing::ReplaySetup;
using testing::same_word_records;

// Through the rules and the level question, until the target word is shown
// and the two answer places are marked.
std::string to_target(const std::string& level) {
  // The 20000 limit leaves room for the longest pause before the target, 500 * (19 + 1) = 10000
  // ms.
  return "until 1 8 \"REGLE DU JEU : \"\nkey SPACE\nuntil 22 3 \"Quel est votre niveau (DE 1 A 20) ? _\"\ntype \"" +
         level + "\\r\"\nuntil 22 12 \". . \" 20000\nwait 20\n";
}

ReplaySetup list_of(const std::string& motlst) {
  ReplaySetup setup;
  setup.motlst = motlst;
  return setup;
}

std::string trim(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The list and the target word as shown.
struct Shown {
  std::vector<std::string> words;
  std::string target;
};

Shown shown(const testing::Replay& run) {
  Shown seen;
  for (int i = 1; i <= 10; ++i) seen.words.push_back(trim(run.cells(2 + i, 5, 10)));
  const std::string spread = run.cells(15, 10, 20);
  // Every second cell holds a letter: "C H A T " is read at 0, 2, 4 and 6, and the blank at 8 ends
  // the word.
  for (std::size_t k = 0; k < spread.size() && spread[k] != ' '; k += 2) seen.target += spread[k];
  return seen;
}

TEST(WordLocate, ListNumberedAndTargetSpreadOut) {
  const auto run = replay(play_word_locate, to_target("1"), list_of(same_word_records("PORTE SAC")));
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.cells(3, 2, 12), "1  PORTESAC ");
  EXPECT_EQ(run.cells(12, 2, 12), "10 PORTESAC ");
  EXPECT_EQ(run.cells(15, 10, 18), "P O R T E S A C   ");
  EXPECT_EQ(run.cells(22, 12, 5), ". .  ");
}

// With every word the same, any position 1 to 10 holds the target.
TEST(WordLocate, TypedPositionsJudged) {
  const struct {
    const char* typed;
    bool right;
  } cases[] = {{"7", true},  {"07", true},  {" 7", true},  {"$A", true}, {"10", true}, {"7 ", false},
               {"0", false}, {"11", false}, {"-1", false}, {"", false},  {"x", false}};
  for (const auto& c : cases) {
    // The right message starts in column 15, the wrong one in column 10; five leading blanks let
    // both be looked for at column 10.
    const std::string script = to_target("1") + "type \"" + c.typed + "\\r\"\nuntil 24 10 \"" +
                               (c.right ? "     Tres Bien ..." : "Non, recommencez ...") + "\" 1000\n";
    const auto run = replay(play_word_locate, script, list_of(same_word_records("CHAT")));
    EXPECT_EQ(run.status, 0) << '"' << c.typed << "\" " << run.errors;
  }
}

// A target word that stands twice: both its places are right, and the
// solution shows every row holding it in colour 3.
TEST(WordLocate, TargetStandingTwiceIsRightAtBothPlacesAndShownWhite) {
  ReplaySetup setup = list_of(records({"CHAT", "LOUP", "PIE"}));
  // Three records plus these 297 make 300. With three words for ten rows some word must repeat,
  // but not necessarily the target, which is why the assertion below checks it.
  for (int i = 3; i < 300; ++i) setup.motlst->append(records({i % 3 == 0 ? "CHAT" : i % 3 == 1 ? "LOUP" : "PIE"}));
  const Shown seen = shown(replay(play_word_locate, to_target("1"), setup));
  std::vector<int> places;
  for (int i = 1; i <= 10; ++i) {
    if (seen.words[static_cast<std::size_t>(i - 1)] == seen.target) places.push_back(i);
  }
  ASSERT_GE(places.size(), 2U) << "the list of this seed holds the target twice";
  for (int p : places) {
    // turn() blanks the target just before it draws the solution, so the blank at 15 10 marks that
    // moment; 100 later the solution, up for 2000 ms, is still there for the colour checks.
    const auto run = replay(play_word_locate,
                            to_target("1") + "type \"" + std::to_string(p) +
                                "\\r\"\nuntil 24 15 \"Tres Bien ...\" 1000\nuntil 15 10 \"  \" 2000\nwait 100\n",
                            setup);
    EXPECT_EQ(run.status, 0) << "place " << p << " " << run.errors;
    EXPECT_EQ(run.cells(22, 34, 3), "1 /") << "place " << p;
    for (int i = 1; i <= 10; ++i) {
      const bool target = seen.words[static_cast<std::size_t>(i - 1)] == seen.target;
      EXPECT_EQ(run.colour(2 + i, 5), target ? '3' : '1') << "row " << i;
      EXPECT_EQ(run.colour(2 + i, 2), target ? '3' : '1') << "row " << i;
    }
  }
}

// Typing the word instead of its number is wrong and shows no solution: the
// list stays, and the next turn's shorter words leave the ends of the old.
TEST(WordLocate, TypingTheWordLeavesTheListUnderTheNextOne) {
  ReplaySetup setup = list_of("");
  for (int i = 0; i < 300; ++i) setup.motlst->append(records({i % 2 ? "CHOCOLAT" : "CLE"}));
  setup.start_time += 1;  // a start whose second list puts a CLE over a CHOCOLAT
  const Shown first = shown(replay(play_word_locate, to_target("1"), setup));
  // The wait runs past the message into the next turn's pause, when its list is up and its target
  // is not yet shown.
  const auto run = replay(play_word_locate,
                          to_target("1") + "type \"" + first.target +
                              "\\r\"\nuntil 24 10 \"Non, recommencez ...\" 1000\nwait 1600\nexpect 15 10 \"  \"\n",
                          setup);
  EXPECT_EQ(run.status, 0) << run.errors;
  int kept = 0;
  for (int i = 1; i <= 10; ++i) {
    if (first.words[static_cast<std::size_t>(i - 1)] != "CHOCOLAT") continue;
    EXPECT_EQ(run.cells(2 + i, 8, 5), "COLAT") << "row " << i << "\n" << run.screen;
    // Counts the rows where a CLE really fell on a CHOCOLAT; a second CHOCOLAT in the row would
    // pass the check above too.
    kept += run.cells(2 + i, 5, 8) == "CLECOLAT";
  }
  EXPECT_GT(kept, 0) << run.screen;
}

TEST(WordLocate, LevelTwentyShowsTheWordAfterHalfASecondAndTimesOutAtTwo) {
  // Level 20 gives a pause of 500 ms, caught here between 450 and 550, and a limit of 2: the count
  // still shows 1 after 950, and the time-out comes with the 2.
  const std::string script =
      "until 1 8 \"REGLE DU JEU : \"\nkey SPACE\nuntil 22 3 \"Quel est\"\ntype \"20\\r\"\nuntil 3 5 \"CHAT\" 1000\n"
      "wait 450\nexpect 15 10 \"  \"\nuntil 15 10 \"C H A T \" 100\n"
      "wait 950\nexpect 22 3 \"1 \"\nexpect-not 24 10 \"Tu n'as\"\nuntil 24 10 \"Tu n'as plus le temps\" 100\n"
      "expect 22 3 \"2 \"\n"
      "until 24 10 \"                      \" 1600\nwait 50\n";
  const auto run = replay(play_word_locate, script, list_of(same_word_records("CHAT")));
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.colour(3, 5), '3') << "the solution follows the time-out";
}

TEST(WordLocate, KeyDuringThePauseShowsTheWordAndIsLost) {
  // At level 1 the pause lasts 10000 ms, so a target within 100 of the key means the key cut it
  // short. The dots still standing mean the 5 did not reach the answer.
  const std::string script =
      "until 1 8 \"REGLE DU JEU : \"\nkey SPACE\nuntil 22 3 \"Quel est\"\ntype \"1\\r\"\nuntil 3 5 \"CHAT\" 1000\n"
      "wait 100\nkey \"5\"\nuntil 15 10 \"C H A T \" 100\nwait 50\nexpect 22 12 \". . \"\n";
  const auto run = replay(play_word_locate, script, list_of(same_word_records("CHAT")));
  EXPECT_EQ(run.status, 0) << run.errors;
}

TEST(WordLocate, EscapeEndsTheTurnWithoutTheSolution) {
  // An exit within 100 leaves no time for the solution, which would stay up for 2000 ms.
  const auto run = replay(play_word_locate, to_target("5") + "key ESC\nuntil exit 100\nexpect mode text80\n",
                          list_of(same_word_records("CHAT")));
  EXPECT_EQ(run.status, 0) << run.errors;
}

TEST(WordLocate, ListOf299RecordsStopsWhenTheMissingRecordIsDrawn) {
  ReplaySetup setup = list_of(same_word_records("CHAT", 299));
  setup.random_keys = {100000, 5};
  const auto run = replay(play_word_locate, to_target("20"), setup);
  // The expected status is 100, not 0: the short list opens normally, and the run stops at the
  // read of record 300.
  EXPECT_EQ(run.status, 100) << run.errors;
  EXPECT_NE(run.errors.find("Runtime error 100 at "), std::string::npos);
}

}  // namespace
}  // namespace alir
