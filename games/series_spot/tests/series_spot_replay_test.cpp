/*
 * Checks the series_spot game through its keys and screen: each test builds a script as text,
 * replays it through play, and checks the cells, status or log that the run leaves. to_answer
 * brings a script to the answer prompt of a chosen exercise. The tests count on two replays with
 * the same opening drawing the same exercise, so one replay gives an empty answer or shows the
 * grid to learn the solution, and another types it. named_pair reads that solution for the series
 * exercises, single_values with once for the single grids.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "games/series_spot/series_rules.h"
#include "games/series_spot/series_spot.h"
#include "tests/support/replay_harness.h"
#include "tests/support/screen_cells.h"

namespace alir::series_spot {
namespace {

using testing::cells_at;
using testing::Replay;

Replay play(const std::string& script, RandomKeys random_keys = {}) {
  testing::ReplaySetup setup;
  setup.random_keys = random_keys;
  return testing::replay(play_series_spot, script, setup);
}

// Reads four cells and stops at the first that is not a digit: "25  " gives 25, while a blank or a
// letter in the first cell gives 0. The column must be that of the leading digit, since a number
// padded on the left would read as 0.
int number_at(const Replay& run, int row, int col) {
  const std::string text = cells_at(run, row, col, 4);
  int n = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') break;
    n = 10 * n + (c - '0');
  }
  return n;
}

// For ignored = 2 the line is: key "a" "a" ENTER.
std::string keys_then_enter(int ignored) {
  std::string line = "key";
  for (int i = 0; i < ignored; ++i) line += " \"a\"";
  return line + " ENTER\n";
}

// A script to the answer of exercise n (from 1); each earlier exercise is
// answered with Enter. title_keys ignored keys go before the title's Enter
// and so shift every draw.
std::string to_answer(int n, int title_keys = 0) {
  std::string script = keys_then_enter(title_keys);
  // For n = 3 this runs twice, closing exercises 1 and 2 with an empty answer. The wait for PERTE
  // keeps the second Enter from being sent before the correction is up.
  for (int i = 1; i < n; ++i) script += "until 23 37 \"?\"\nkey ENTER\nuntil 21 2 \"PERTE\"\nkey ENTER\n";
  return script + "until 23 37 \"?\"\n";
}

bool bravo(const Replay& run) { return cells_at(run, 23, 15, 5) == "BRAVO"; }

// A and B as the wrong-answer line of a series exercise names them.
std::pair<int, int> named_pair(const Replay& run) {
  EXPECT_EQ(cells_at(run, 23, 10, 6), "DESOLE") << run.screen;
  EXPECT_EQ(cells_at(run, 23, 19, 5), "C'EST");
  const int a = number_at(run, 23, 25);
  // The second number has no fixed column, because it moves with the width of the first. With a =
  // 7, "et" is expected at column 27 and b is read from 30; with a = 10 they stand at 28 and 31.
  const int a_width = a >= 10 ? 2 : 1;
  EXPECT_EQ(cells_at(run, 23, 26 + a_width, 2), "et");
  return {a, number_at(run, 23, 29 + a_width)};
}

TEST(SeriesSpot, SeriesAtTheirPlacesWithTheReversedTwin) {
  int n = 0;
  for (const Exercise& ex : kExercises) {
    // Counted before the skip, so n stays the position in kExercises that to_answer needs, single
    // exercises included.
    ++n;
    if (ex.single) continue;
    const Replay shown = play(to_answer(n));
    EXPECT_EQ(cells_at(shown, 23, 10, 20), " La serie  inversee ") << "exercise " << n;
    std::map<int, std::string> series;
    for (const SeriesPlace& p : series_places(ex.layout)) {
      EXPECT_EQ(cells_at(shown, p.row, p.number_col, 2), (p.j < 10 ? " " : "") + std::to_string(p.j));
      const std::string text = cells_at(shown, p.row, p.series_col, 7);
      EXPECT_EQ(text.front(), ' ');
      EXPECT_EQ(text.back(), ' ');
      // The seven cells are a blank, the five characters of the series and a blank; only the
      // middle five are kept for the comparison.
      series[p.j] = text.substr(1, 5);
      for (const char c : series[p.j]) EXPECT_TRUE(ex.letters ? (c >= 'A' && c <= 'Y') : (c >= '0' && c <= '9'));
    }
    // A second replay of the same script, closed with no answer so that the game names the pair.
    // It describes the grid read above only because both replays draw alike.
    const auto [a, b] = named_pair(play(to_answer(n) + "key ENTER\nwait 300\n"));
    std::string reversed = series[a];
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(series[b], reversed) << "exercise " << n << ": " << a << " and " << b;
  }
}

TEST(SeriesSpot, NumberAnswers) {
  // A draw of the first exercise with a two-digit series in its pair.
  int title_keys = 0;
  std::pair<int, int> pair;
  // Each extra ignored key on the title gives another draw. The search stops at the first pair
  // holding series 10, and the assertion after it fails if fifteen draws hold none.
  for (; title_keys < 15; ++title_keys) {
    pair = named_pair(play(to_answer(1, title_keys) + "key ENTER\nwait 300\n"));
    if (pair.first == 10 || pair.second == 10) break;
  }
  ASSERT_LT(title_keys, 15);
  const std::string one = std::to_string(std::min(pair.first, pair.second));
  const std::string question = to_answer(1, title_keys);
  struct Case {
    std::string keys;
    bool right;
  };
  // Every case starts from the same draw. If the pair is 4 and 10, "410" and "104" are both right,
  // but "0410" is wrong although its value is the same, so the digits count as typed. "41097"
  // keeps "4109", and Backspace leaves "410".
  const std::vector<Case> cases{
      {"type \"" + one + "10\"\n", true},
      {"type \"10" + one + "\"\n", true},
      {"type \"" + one + " 10\"\n", true},  // a blank cannot be typed
      {"type \"0" + one + "10\"\n", false},
      {"type \"" + one + "109\"\nkey BS\n", true},            // four digits, the fourth removed
      {"type \"" + one + "1097\"\nkey BS\n", true},           // the fifth ignored, Backspace removes the fourth
      {"type \"" + one + "1\"\nkey F1\ntype \"0\"\n", true},  // an extended key is ignored
      {"", false},
  };
  for (const Case& c : cases) {
    const Replay run = play(question + c.keys + "key ENTER\nwait 300\n");
    EXPECT_EQ(bravo(run), c.right) << c.keys << run.screen;
    if (!c.right) {
      // A wrong or empty answer must be corrected with the same pair that the search found, which
      // also confirms that the draw has not moved.
      const auto named = named_pair(run);
      EXPECT_EQ(named, pair) << c.keys;
    }
    EXPECT_EQ(number_at(run, 23, 36), c.right ? 25 : 0) << c.keys;
  }
}

// Backspace on an empty entry leaves the question mark in place. A full entry holds four digits
// from column 37, so "12345" shows "1234", and one Backspace blanks the fourth cell.
TEST(SeriesSpot, NumberEntryColumnsAndBackspace) {
  const std::string question = to_answer(1);
  const Replay empty_bs = play(question + "key BS\nwait 200\nexpect 23 37 \"?\"\n");
  EXPECT_EQ(empty_bs.status, 0) << empty_bs.errors;
  const Replay full = play(question + "type \"12345\"\nwait 200\nexpect 23 37 \"1234\"\nkey BS\nwait 200\n" +
                           "expect 23 37 \"123 \"\n");
  EXPECT_EQ(full.status, 0) << full.errors;
}

TEST(SeriesSpot, TimeLimits) {
  // The number answer closes at 50, the letter answer when T passes 50.
  const Replay number = play(to_answer(1) + "wait 49500\nexpect 23 2 \" 49\"\nwait 2000\n");
  // The expect steps inside the script are judged through status, the final screen through
  // cells_at. Here 49500 ms must show T = 49, and 2000 ms more must have closed the answer at 50.
  EXPECT_EQ(number.status, 0) << number.errors;
  EXPECT_EQ(cells_at(number, 23, 10, 6), "DESOLE");
  EXPECT_EQ(number_at(number, 23, 3), 50);
  const Replay letter = play(to_answer(5) + "wait 50500\nexpect 23 2 \" 50\"\nwait 2000\n");
  EXPECT_EQ(letter.status, 0) << letter.errors;
  EXPECT_EQ(cells_at(letter, 23, 10, 15), "DESOLE   C'EST ");
  EXPECT_EQ(number_at(letter, 23, 3), 51);
}

// The values of a single grid, as written in its cells.
std::map<std::string, int> single_values(const Replay& run, bool numbers) {
  std::map<std::string, int> seen;
  for (const int col : kSingleCols) {
    for (const int row : kSingleRows) ++seen[cells_at(run, row, col, numbers ? 3 : 1)];
  }
  return seen;
}

// Gives the first value in map order that was counted once, or an empty string if there is none.
// Callers use it on grids where a single value stands alone.
std::string once(const std::map<std::string, int>& seen) {
  for (const auto& [value, times] : seen) {
    if (times == 1) return value;
  }
  return {};
}

// From the pass that shows T = 49 (50 in the letter answer), the hundredth
// pass after it (1000 ms later) closes the answer: the number answer after
// handling its Backspace but before its digits, the letter answer before any
// key. The pass before it still takes its key.
TEST(SeriesSpot, KeysOfTheClosingPass) {
  const std::string series = to_answer(1);
  const auto [a, b] = named_pair(play(series + "key ENTER\nwait 300\n"));
  const std::string pair = std::to_string(a) + std::to_string(b);
  // Types all but the last digit early, then waits for T = 49. For the pair 4 and 7, head types
  // "4" and last types "7", so the answer becomes right only if that last key is still taken.
  const std::string head = "type \"" + pair.substr(0, pair.size() - 1) + "\"\nuntil 23 2 \" 49\" 60000\n";
  const std::string last = "type \"" + pair.substr(pair.size() - 1) + "\"\n";
  const std::string letters = to_answer(5) + "until 23 2 \" 50\" 60000\n";
  const std::string letter = "type \"" + once(single_values(play(to_answer(5)), false)) + "\"\n";
  struct Case {
    std::string script;
    bool right;
    int perte;
  };
  // A wait of 985 ms puts the key in the pass before the closing one and 995 ms in the closing
  // pass itself. The third case has a surplus 9 after the pair, which a Backspace in the closing
  // pass still removes, so the answer is right.
  const std::vector<Case> cases{
      {series + head + "wait 985\n" + last, true, 50},
      {series + head + "wait 995\n" + last, false, 50},
      {series + "type \"" + pair + "9\"\nuntil 23 2 \" 49\" 60000\nwait 995\nkey BS\n", true, 50},
      {letters + "wait 985\n" + letter, true, 51},
      {letters + "wait 995\n" + letter, false, 51},
  };
  for (const Case& c : cases) {
    const Replay run = play(c.script + "wait 500\n");
    EXPECT_EQ(bravo(run), c.right) << c.script << run.screen;
    EXPECT_EQ(number_at(run, 23, 3), c.perte) << c.script;
  }
}

TEST(SeriesSpot, LetterSingle) {
  const std::string question = to_answer(5);
  const Replay shown = play(question);
  EXPECT_EQ(cells_at(shown, 23, 10, 23), "LA LETTRE citee 1 fois ");
  const auto values = single_values(shown, false);
  ASSERT_EQ(values.size(), 13u);
  const std::string letter = once(values);
  ASSERT_EQ(letter.size(), 1u);
  const std::string lower(1, static_cast<char>(letter[0] - 'A' + 'a'));
  // Any letter of the grid that is not the solution. When the solution sorts first, the next one
  // is taken, which exists because thirteen different values were asserted.
  const std::string other = values.begin()->first == letter ? std::next(values.begin())->first : values.begin()->first;
  struct Case {
    std::string keys;
    bool right;
  };
  // Backspace after the letter clears the display but not the answer, so Enter is still judged
  // right; the replay named wiped checks the cleared cells. A lower-case letter does not match,
  // and Ctrl+L leaves the typed letter standing.
  const std::vector<Case> cases{
      {"type \"" + letter + "\"\n", true},
      {"type \"" + letter + "\"\nkey BS\n", true},
      {"type \"" + lower + "\"\n", false},
      {"type \"" + other + "\"\n", false},
      {"type \"" + letter + "\"\nkey CTRL-L\n", true},
      {"", false},
  };
  for (const Case& c : cases) {
    const Replay run = play(question + c.keys + "key ENTER\nwait 300\n");
    EXPECT_EQ(bravo(run), c.right) << c.keys << run.screen;
    if (!c.right) {
      EXPECT_EQ(cells_at(run, 23, 10, 16), "DESOLE   C'EST " + letter);
    }
  }
  const Replay wiped = play(question + "type \"" + letter + "\"\nkey BS\nwait 200\nexpect 23 36 \"  \"\n");
  EXPECT_EQ(wiped.status, 0) << wiped.errors;
  // In the letter answer Escape ends the program with exit 0 and no chain to another one, unlike
  // in the number answers.
  const Replay quit = play(question + "key ESC\nuntil exit\nexpect mode text80\n");
  EXPECT_EQ(quit.status, 0) << quit.errors;
  EXPECT_NE(quit.log.find("exit 0"), std::string::npos);
  EXPECT_EQ(quit.log.find("chain"), std::string::npos);
}

TEST(SeriesSpot, NumberSingle) {
  const std::string question = to_answer(9);
  const Replay shown = play(question);
  EXPECT_EQ(cells_at(shown, 23, 10, 23), "Le nombre cite  1 fois ");
  const auto values = single_values(shown, true);
  ASSERT_EQ(values.size(), 13u);
  const std::string number = once(values);
  ASSERT_EQ(number.size(), 3u);
  // The cell holds three characters and the first is dropped: a cell " 47" is answered by typing
  // 47. A leading zero or the first digit alone is judged wrong.
  const std::string digits = number.substr(1);
  struct Case {
    std::string typed;
    bool right;
  };
  const std::vector<Case> cases{{digits, true}, {"0" + digits, false}, {digits.substr(0, 1), false}, {"", false}};
  for (const Case& c : cases) {
    const Replay run = play(question + "type \"" + c.typed + "\"\nkey ENTER\nwait 300\n");
    EXPECT_EQ(bravo(run), c.right) << c.typed << run.screen;
    if (!c.right) {
      EXPECT_EQ(cells_at(run, 23, 10, 18), "DESOLE   C'EST " + number);
    }
  }
  // After the last exercise: the results.
  const Replay end = play(question + "type \"" + digits + "\"\nkey ENTER\nuntil 21 2 \"PERTE\"\nkey ENTER\n" +
                          "until 20 15 \"ARRET   2\"\nexpect 8 15 \"GAIN  =  25 \"\n");
  // The eight exercises before were closed empty and earn nothing, so the 25 points of this last
  // answer are the whole GAIN.
  EXPECT_EQ(end.status, 0) << end.errors;
}

// Exercise 1 is a series answer and 9 a single number. In both, Escape with digits already typed
// must log the chain to MENU.EXE and no exit at all.
TEST(SeriesSpot, EscInANumberAnswerHandsOverToTheMenu) {
  for (const int n : {1, 9}) {
    const Replay run = play(to_answer(n) + "type \"12\"\nkey ESC\nuntil exit\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.log.find("chain MENU.EXE"), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("exit"), std::string::npos) << run.log;
  }
}

// Ctrl+L on the title leads to results of zero, where Escape and 3 do nothing and 1 starts a run.
// Enter after 3500 ms costs 3 seconds. Ctrl+L in the next exercise drops the second spent there,
// so PERTE stays 3 and SCORE is 0 - 3 = -3. The following run starts again from zero, and 2 leaves
// the program.
TEST(SeriesSpot, CtrlLToTheResultsAndANewRun) {
  const Replay run = play(R"(
until 22 5 "QUITTER : ESC "
expect 2 4 " DEUXIEME JEU DE LECTURE "
expect 6 4 " *********************************"
expect 14 5 "CHIFFRES . EXEMPLE : ABCD ET DCBA."
expect 20 5 "VALIDATION : ENTREE "
key CTRL-L
until 20 15 "ARRET   2"
expect 5 15 "PERTE =  0 "
expect 8 15 "GAIN  =  0 "
expect 12 15 "SCORE =  0 "
expect 18 15 "REPRISE 1"
key ESC "3"
wait 300
expect 20 15 "ARRET   2"
key "1"
until 23 10 " La serie  inversee "
wait 3500
key ENTER
until 21 2 "PERTE"
key ENTER
until 23 37 "?"
wait 1000
key CTRL-L
until 20 15 "ARRET   2"
expect 5 15 "PERTE =  3 "
expect 8 15 "GAIN  =  0 "
expect 12 15 "SCORE = -3 "
key "1"
until 23 37 "?"
key CTRL-L
until 20 15 "ARRET   2"
expect 5 15 "PERTE =  0 "
key "2"
until exit
expect mode text80
)");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_NE(run.log.find("exit 0"), std::string::npos);
}

}  // namespace
}  // namespace alir::series_spot
