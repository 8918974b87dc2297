/*
 * Plays the game from scripts of keys and waits, and checks the screen at given rows and columns.
 * kToLevelOne brings a run to the first puzzle of level one, and the tests append their own steps
 * to it. Where a test needs the right answer, solve plays the same steps with a wrong one and
 * reads the numbers from the correction; the test then replays those steps and types the answer.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "games/tangled_words/tangled_words.h"
#include "tests/support/replay_harness.h"

namespace alir {
namespace {

using testing::replay;

void expect_clean(const testing::Replay& run) { EXPECT_EQ(run.status, 0) << run.errors << run.screen; }

constexpr std::string_view kToLevelOne = R"(
until 2 4 "  TROISIEME JEU DE LECTURE "
expect 4 4 " **********************************"
expect 22 5 "QUITTER : ESC"
key ENTER
until 8 15 " DEBUTANT "
expect 14 15 " CHAMPION "
key "1"
until 23 11 "2 mots de 6 lettres"
)";

// The word numbers of the correction line on the final screen, run together
// in their order: the answer the puzzle accepts.
std::string answer_from_correction(const testing::Replay& run) {
  // Joins the numbers after C'EST up to the first thing that is not a number, so 5 12 becomes 512.
  // Without C'EST the result is empty, which the tests check before going on.
  const std::string row = run.row(23);
  const auto at = row.find("C'EST");
  if (at == std::string::npos) return {};
  std::istringstream numbers(row.substr(at + 5));
  std::string answer;
  for (int n; numbers >> n;) answer += std::to_string(n);
  return answer;
}

// Runs are the same for the same keys at the same times, so a first run that
// gives a wrong answer tells the numbers the second run will draw.
std::string solve(const std::string& script_to_answer) {
  // ENTER on the untouched field counts as a wrong answer and so brings up the correction.
  const auto probe = replay(play_tangled_words, script_to_answer + "key ENTER\nuntil 23 17 \"C'EST\"\n");
  return answer_from_correction(probe);
}

TEST(TangledWordsReplay, LevelRunWithRightWrongAndTimedOutPuzzles) {
  const std::string first = std::string(kToLevelOne) + R"(
type "12"
key ENTER
until 1 1 "MOTS DE 6 LETTRES"
expect 23 15 "?"
)";
  const std::string answer = solve(first);
  ASSERT_FALSE(answer.empty());
  // The steps before the answer must be those of the first run, since other keys or waits could
  // change the draw. The third puzzle gets no key: once the loss reads 60, the table and the
  // verdict must come by themselves. The score is gain less loss, 50 - 61 = -11.
  const auto run = replay(play_tangled_words, first + "type \"" + answer + R"("
wait 100
expect 23 15 ")" + answer + R"("
key ENTER
until 23 15 "BRAVO"
expect 21 2 "PERTE"
expect 23 2 " 0 "
expect 21 35 "GAIN"
expect 23 35 " 50 "
key ENTER
until 23 11 "2 mots de 9 lettres"
key ENTER
until 1 1 "MOTS DE 9 LETTRES"
type "99"
key ENTER
until 23 10 "DESOLE"
expect 23 17 "C'EST "
expect 23 35 " 50 "
key ENTER
until 23 11 "2 mots de 8 lettres"
until 23 2 " 60" 65000
expect 23 11 "2 mots de 8 lettres"
until 1 1 "MOTS DE 8 LETTRES" 2000
until 23 10 "DESOLE" 100
expect 23 2 " 61 "
expect 23 35 " 50 "
key CTRL-L
until 20 15 "ARRET   2"
expect 1 1 "NIVEAU  1 "
expect 5 13 "PERTE =  61 "
expect 8 13 "GAIN  =  50 "
expect 12 13 "SCORE = -11 "
key "2"
until exit
)");
  expect_clean(run);
  EXPECT_NE(run.log.find("exit 0"), std::string::npos);
}

TEST(TangledWordsReplay, AnswerFieldRulesAndTheForcedVerdict) {
  // Seventeen digits are typed and the field keeps sixteen; BS then removes the final 6, while on
  // an empty field it leaves the question mark in place.
  const auto run = replay(play_tangled_words, std::string(kToLevelOne) + R"(
key ENTER
until 1 1 "MOTS DE 6 LETTRES"
key BS
wait 50
expect 23 15 "?"
type "12345678901234567" 20
wait 300
expect 23 15 "1234567890123456"
key BS
wait 50
expect 23 15 "123456789012345 "
until 23 10 "DESOLE" 65000
expect 23 2 " 60 "
key ENTER
until 23 11 "2 mots de 9 lettres"
key ENTER
until 1 1 "MOTS DE 9 LETTRES"
key ENTER
until 23 10 "DESOLE"
expect 23 2 " 60 "
key ESC
until exit
expect mode text80
)");
  expect_clean(run);
}

TEST(TangledWordsReplay, RightDigitsLeftUnvalidatedAreWrongAtSixty) {
  const std::string first = std::string(kToLevelOne) + "key ENTER\nuntil 1 1 \"MOTS DE 6 LETTRES\"\n";
  const std::string answer = solve(first);
  ASSERT_FALSE(answer.empty());
  const auto run = replay(play_tangled_words, first + "type \"" + answer + R"("
until 23 10 "DESOLE" 65000
expect 23 2 " 60 "
expect 23 35 " 0 "
)");
  expect_clean(run);
}

TEST(TangledWordsReplay, CtrlLLeavesTheReviewAndThePuzzleForTheResults) {
  // ESC does not leave the results screen, where 1 goes back to the menu, but it does end the game
  // from the menu. The results show level 0 after the review of the tables.
  const auto run = replay(play_tangled_words, std::string(kToLevelOne) + R"(
key CTRL-L
until 20 15 "ARRET   2"
expect 1 1 "NIVEAU  1 "
expect 5 13 "PERTE =  0 "
key ESC
wait 200
expect 18 15 "REPRISE 1"
key "1"
until 8 15 " DEBUTANT "
key ENTER
until 1 1 "MOTS DE 6 LETTRES"
expect 18 29 "24 MUSEAU"
key ENTER
until 1 1 "MOTS DE 8 LETTRES"
key CTRL-L
until 20 15 "ARRET   2"
expect 1 1 "NIVEAU  0 "
expect 5 13 "PERTE =  0 "
expect 8 13 "GAIN  =  0 "
expect 12 13 "SCORE =  0 "
key "1"
until 8 15 " DEBUTANT "
key ESC
until exit
)");
  expect_clean(run);
}

}  // namespace
}  // namespace alir
