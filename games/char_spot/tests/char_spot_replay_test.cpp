/*
 * Plays the game through scripts of keys and waits, then reads the resulting screen by row and
 * column. Since the grids are random, most tests work in two passes: to_question builds a script
 * that stops when an answer opens, a first replay reads the target and the count from the grid,
 * and a second replay runs the same script with the answer added. This needs equal scripts to give
 * equal draws. Where a test wants a certain count, find_count_question varies the ignored keys
 * until a grid has it.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "games/char_spot/char_rules.h"
#include "games/char_spot/char_spot.h"
#include "tests/support/replay_harness.h"
#include "tests/support/screen_cells.h"

namespace alir::char_spot {
namespace {

using testing::Replay;

// Each call starts from a new setup, so nothing carries over between replays except what the
// script itself repeats.
Replay play(const std::string& script, RandomKeys random_keys = {}) {
  testing::ReplaySetup setup;
  setup.random_keys = random_keys;
  return testing::replay(play_char_spot, script, setup);
}

std::u32string cells(const Replay& run, int row) { return testing::row_cells(run, row); }

// Columns count from 1 as on the screen, string indexes from 0. at() throws on a column outside
// the row instead of reading past it.
char32_t cell(const Replay& run, int row, int col) { return cells(run, row).at(static_cast<std::size_t>(col - 1)); }

// The digits that start at (row, col).
int number_at(const Replay& run, int row, int col) {
  const std::u32string line = cells(run, row);
  // Stays 0 when no digit stands at the place, so a blank there cannot be told from a shown 0.
  int n = 0;
  for (auto i = static_cast<std::size_t>(col - 1); i < line.size() && line[i] >= U'0' && line[i] <= U'9'; ++i) {
    n = 10 * n + static_cast<int>(line[i] - U'0');
  }
  return n;
}

// The letter a is ignored by the waits that this line is meant for, so it only delays the Enter
// that ends them.
std::string keys_then_enter(int ignored) {
  std::string line = "key";
  for (int i = 0; i < ignored; ++i) line += " \"a\"";
  return line + " ENTER\n";
}

// A script that plays a run of the level to the question of exercise n
// (from 1), answering each earlier one with Enter. prefixes[i] ignored keys
// go before the Enter of the i-th wait (0: the title), and so shift the draws.
std::string to_question(int level, int n, const std::vector<int>& prefixes) {
  auto prefix = [&](int i) {
    // A wait without an entry gets no ignored keys, so {} gives the plain script.
    return i < static_cast<int>(prefixes.size()) ? prefixes[static_cast<std::size_t>(i)] : 0;
  };
  std::string script = keys_then_enter(prefix(0));
  // This text is the last one the level menu writes, so the menu is complete when the digit is
  // sent.
  script += "until 17 17 \"exercices\"\nkey \"" + std::to_string(level) + "\"\n";
  for (int i = 1; i < n; ++i) {
    // Enter without an answer is wrong for every kind of exercise, so DESOLE is a sure sign that
    // the verdict is out before the next keys are sent.
    script += "until 23 37 \"?\"\nkey ENTER\nuntil 23 12 \"DESOLE\"\n" + keys_then_enter(prefix(i));
  }
  return script + "until 23 37 \"?\"\n";
}

// What an exercise shows when its answer opens.
struct Question {
  std::vector<int> prefixes;
  std::string script;
  char target = 0;
  int count = 0;  // how many cells hold the target
};

Question read_count_question(const Replay& run, const CountGrid& grid, bool letters) {
  Question q;
  // "COMBIEN DE " fills columns 13 to 23. A letter follows at column 24, but a number is written
  // with a leading blank, which puts the digit at column 25.
  q.target = static_cast<char>(cell(run, 23, letters ? 24 : 25));
  for (int c = 0; c < grid.cols; ++c) {
    for (int r = 0; r < grid.rows; ++r) {
      // The extra 1 skips the blank that stands before the letter or digit in each cell.
      const char32_t ch = cell(run, grid.first_row + r * grid.row_step, grid.first_col + c * grid.col_step + 1);
      EXPECT_TRUE(letters ? (ch >= U'A' && ch <= U'Z') : (ch >= U'0' && ch <= U'9')) << "row " << r << " col " << c;
      if (ch == static_cast<char32_t>(q.target)) ++q.count;
    }
  }
  return q;
}

// Searches the ignored keys before the exercise's wait for a count grid
// whose count satisfies want.
template <typename Want>
Question find_count_question(int level, int n, Want want) {
  // Exercises count from 1 here, the array from 0.
  const Exercise& ex = kExercises[static_cast<std::size_t>(n - 1)];
  const bool letters = ex.kind == Kind::count_letters;
  for (int outer = 0; outer < 15; ++outer) {
    for (int inner = 0; inner < 15; ++inner) {
      std::vector<int> prefixes(static_cast<std::size_t>(n), 0);
      prefixes[0] = outer;
      // The second search place is the wait just before exercise n, so the exercises before it
      // keep their draws while inner varies. Two places of 15 values give up to 225 different
      // scripts.
      if (n > 1) prefixes[static_cast<std::size_t>(n - 1)] = inner;
      const std::string script = to_question(level, n, prefixes);
      const Replay run = play(script);
      Question q = read_count_question(run, *ex.grid, letters);
      if (want(q.count)) {
        q.prefixes = prefixes;
        q.script = script;
        return q;
      }
      // For the first exercise the title is the only wait, and outer already sets it, so further
      // inner rounds would replay the same script.
      if (n == 1) break;
    }
  }
  // Marks the test as failed but lets it go on, with an empty question.
  ADD_FAILURE() << "no grid found";
  return {};
}

struct Verdict {
  bool right;
  int shown;  // the number of the wrong-answer line
  int perte;
  int gain;
};

Verdict verdict(const Replay& run) {
  // Index 16 is column 17, where BRAVO starts; DESOLE starts at column 12, hence index 11 below.
  const bool right = cells(run, 23).substr(16, 5) == U"BRAVO";
  if (!right) {
    EXPECT_EQ(cells(run, 23).substr(11, 6), U"DESOLE") << run.screen;
  }
  // A right answer shows no number, so -1 stands in for it and cannot be taken for a count.
  return {right, right ? -1 : number_at(run, 23, 27), number_at(run, 23, 3), number_at(run, 23, 36)};
}

// The added wait leaves time for the verdict and the score strip to be drawn before the final
// screen is read.
Replay answer(const Question& q, const std::string& keys) { return play(q.script + keys + "wait 300\n"); }

TEST(CharSpot, CountAnswers) {
  // The counts sit near what each grid gives on average, so that the search soon succeeds: 63
  // cells of 10 digits hold about 6 of each, and 120 cells about 12. A grid of 40 letters often
  // lacks the target altogether, which gives the 0.
  const Question seven = find_count_question(1, 1, [](int c) { return c == 7; });
  const Question twelve = find_count_question(3, 3, [](int c) { return c == 12; });
  const Question zero = find_count_question(6, 5, [](int c) { return c == 0; });
  struct Case {
    const Question* q;
    std::string keys;
    bool right;
  };
  // A count of 7 is judged on the first digit alone, so "7935" is right and "37" wrong. For a
  // count of 0, typing 0 is right but typing nothing is wrong: an empty entry has no match where
  // one is needed.
  const std::vector<Case> cases{
      {&seven, "type \"7\"\nkey ENTER\n", true},
      {&seven, "type \"7935\"\nkey ENTER\n", true},
      {&seven, "type \"37\"\nkey ENTER\n", false},
      {&seven, "key ENTER\n", false},
      {&seven, "type \"3\"\nkey BS\ntype \"7\"\nkey ENTER\n", true},
      {&twelve, "type \"152\"\nkey ENTER\n", true},
      {&twelve, "type \"125\"\nkey ENTER\n", true},
      {&twelve, "type \"21\"\nkey ENTER\n", false},
      {&zero, "type \"0\"\nkey ENTER\n", true},
      {&zero, "key ENTER\n", false},
  };
  for (const Case& c : cases) {
    const Replay run = answer(*c.q, c.keys);
    const Verdict v = verdict(run);
    EXPECT_EQ(v.right, c.right) << "count " << c.q->count << ": " << c.keys << run.screen;
    if (!v.right) {
      EXPECT_EQ(v.shown, c.q->count) << c.keys;
    }
    EXPECT_EQ(v.gain, c.right ? 25 : 0) << c.keys;
  }
}

TEST(CharSpot, DigitEntryShowsDigitsAndBackspaceWipesTheMark) {
  const Question q = find_count_question(1, 1, [](int) { return true; });
  // Later digits overwrite column 38.
  const Replay typed = play(q.script + "type \"152\"\nwait 200\nexpect 23 37 \"12\"\n");
  EXPECT_EQ(typed.status, 0) << typed.errors;
  // Four blanks from column 36 show that the digit is gone and that the question mark it replaced
  // does not come back.
  const Replay wiped = play(q.script + "type \"4\"\nkey BS\nwait 200\nexpect 23 36 \"    \"\n");
  EXPECT_EQ(wiped.status, 0) << wiped.errors;
}

TEST(CharSpot, EveryCountGridShowsItsCountOnTheWrongAnswerLine) {
  for (int n = 1; n <= 6; ++n) {
    const Exercise& ex = kExercises[static_cast<std::size_t>(n - 1)];
    const std::string script = to_question(6, n, {});
    // Replays the script once to count the cells by eye, as a player would, then once more with an
    // empty answer to compare with the count the game shows.
    const Question q = read_count_question(play(script), *ex.grid, ex.kind == Kind::count_letters);
    const Verdict v = verdict(play(script + "key ENTER\nwait 300\n"));
    EXPECT_FALSE(v.right);
    EXPECT_EQ(v.shown, q.count) << "exercise " << n;
  }
}

TEST(CharSpot, TimeLimitClosesTheAnswerAtSixty) {
  const std::string script = to_question(1, 1, {});
  // No key is sent after the question opens, so only the limit can close the answer: the clock
  // still shows 58 after 59 seconds, and two more carry it past 60.
  const Replay run = play(script + "wait 59000\nexpect 23 2 \" 58\"\nwait 2000\nexpect 21 2 \"PERTE\"\n");
  EXPECT_EQ(run.status, 0) << run.errors;
  const Verdict v = verdict(run);
  EXPECT_FALSE(v.right);
  EXPECT_EQ(v.perte, 60);
}

// From the pass that shows T = 59, the hundredth pass after it (1000 ms
// later) shows 60 and closes the answer before it looks at its key; the key
// of the pass before still counts.
TEST(CharSpot, KeyOfTheClosingPassIsNotUsed) {
  // A count of 1 to 9 needs a single digit, so one key press is a whole answer and its timing
  // alone decides the verdict.
  const Question q = find_count_question(1, 1, [](int c) { return c > 0 && c < 10; });
  struct Case {
    int typed_at;  // ms after 59 is shown
    bool right;
  };
  // With a pass every 10 ms, a key at 985 is read by the pass at 990 and counts, while one at 995
  // waits for the closing pass at 1000 and is dropped. No Enter is sent, so the loss is 60 both
  // times.
  for (const Case c : {Case{985, true}, Case{995, false}}) {
    const Verdict v = verdict(answer(q, "until 23 2 \" 59\" 70000\nwait " + std::to_string(c.typed_at) + "\ntype \"" +
                                            std::to_string(q.count) + "\"\nwait 500\n"));
    EXPECT_EQ(v.right, c.right) << "typed at " << c.typed_at;
    EXPECT_EQ(v.perte, 60) << "typed at " << c.typed_at;
  }
}

// The pair grids: (row, col) of the values, column by column.
std::map<std::string, int> pair_values(const Replay& run, bool numbers) {
  std::map<std::string, int> seen;
  for (const int col : kPairCols) {
    for (const int row : kPairRows) {
      const std::u32string line = cells(run, row);
      // A number starts with a blank, so its digits stand one column further right than a letter
      // would; as an index counted from 0, that is col itself.
      const auto at = static_cast<std::size_t>(numbers ? col : col - 1);
      std::string value;
      for (std::size_t k = 0; k < (numbers ? 2u : 1u); ++k) value += static_cast<char>(line.at(at + k));
      ++seen[value];
    }
  }
  return seen;
}

// Gives an empty string when no value occurs twice, which the length check on the letter turns
// into a failure.
std::string twice(const std::map<std::string, int>& seen) {
  for (const auto& [value, times] : seen) {
    if (times == 2) return value;
  }
  return {};
}

TEST(CharSpot, PairExercises) {
  const std::string letters = to_question(8, 7, {});
  // 24 different values in 25 cells mean that a single one is repeated, and that one is the
  // answer.
  const std::map<std::string, int> letter_cells = pair_values(play(letters), false);
  ASSERT_EQ(letter_cells.size(), 24u);
  const std::string letter = twice(letter_cells);
  ASSERT_EQ(letter.size(), 1u);
  for (const auto& [value, times] : letter_cells) EXPECT_TRUE(value >= "B" && value <= "Y") << value;
  const std::string lower(1, static_cast<char>(letter[0] - 'A' + 'a'));
  // Some letter of the grid's range that is surely not the target.
  const char other = letter[0] == 'B' ? 'C' : 'B';

  struct Case {
    std::string keys;
    bool right;
  };
  // The letter loop keeps the last capital typed: Backspace does not forget it, a second letter
  // replaces it, and small letters, digits and Ctrl-L leave it alone.
  const std::vector<Case> letter_cases{
      {"type \"" + letter + "\"\nkey ENTER\n", true},
      {"type \"" + letter + "\"\nkey BS\nkey ENTER\n", true},
      {"type \"" + lower + "\"\nkey ENTER\n", false},
      {"type \"" + std::string(1, other) + "\"\nkey ENTER\n", false},
      {"type \"" + std::string(1, other) + letter + "\"\nkey ENTER\n", true},
      {"type \"" + letter + "\"\nkey CTRL-L\ntype \"3\"\nkey ENTER\n", true},
      {"key ENTER\n", false},
  };
  for (const Case& c : letter_cases) {
    const Replay run = answer({{}, letters}, c.keys);
    const bool right = cells(run, 23).substr(16, 5) == U"BRAVO";
    EXPECT_EQ(right, c.right) << letter << ": " << c.keys << run.screen;
    if (!right) {
      EXPECT_EQ(cells(run, 23).substr(11, 16),
                U"DESOLE   C'EST " + std::u32string(1, static_cast<char32_t>(letter[0])));
    }
  }

  // The number pair: reach it with a right answer to the letter pair.
  const std::string numbers =
      letters + "type \"" + letter + "\"\nkey ENTER\nuntil 23 17 \"BRAVO\"\nkey ENTER\n" + "until 23 37 \"?\"\n";
  const Replay shown = play(numbers);
  EXPECT_EQ(cells(shown, 23).substr(8, 23), U"LE NOMBRE repete 2 fois") << shown.screen;
  const std::map<std::string, int> number_cells = pair_values(shown, true);
  ASSERT_EQ(number_cells.size(), 24u);
  for (const auto& [value, times] : number_cells) EXPECT_TRUE(value >= "10" && value <= "33") << value;
  const std::string number = twice(number_cells);
  const Verdict good = verdict(play(numbers + "type \"" + number + "\"\nkey ENTER\nwait 300\n"));
  EXPECT_TRUE(good.right);
  EXPECT_EQ(good.gain, 50);
  // The first digit alone gives one match where a number of two digits needs two, so it is wrong
  // and the full number is shown.
  const Verdict bad = verdict(play(numbers + "type \"" + number.substr(0, 1) + "\"\nkey ENTER\nwait 300\n"));
  EXPECT_FALSE(bad.right);
  EXPECT_EQ(bad.shown, std::stoi(number));
}

TEST(CharSpot, ScoreDecidesTheRecommendation) {
  const Question q = find_count_question(1, 1, [](int c) { return c > 0 && c < 10; });
  const std::string digit = std::to_string(q.count);
  struct Case {
    int wait_ms;
    std::string score, level;
  };
  // The extra half second keeps the answer clear of a clock step. A right answer at 10 leaves 25 -
  // 10 = 15, just above the bound of 14, and level 3 is advised; at 11 the score is 14 and the
  // advice stays at level 1.
  const std::vector<Case> cases{{10500, "SCORE =  15 ", " 3 "}, {11500, "SCORE =  14 ", " 1 "}};
  for (const Case& c : cases) {
    const Replay run = play(q.script + "wait " + std::to_string(c.wait_ms) + "\ntype \"" + digit +
                            "\"\nkey ENTER\nuntil 23 17 \"BRAVO\"\nkey ENTER\nuntil 21 15 \"ARRET   2\"\n" +
                            "expect 11 13 \"" + c.score + "\"\nexpect 13 9 \"PRENDRE " + c.level + " EXERCICES\"\n");
    EXPECT_EQ(run.status, 0) << run.errors;
  }
}

TEST(CharSpot, CtrlLAtTheTitleThenANormalRun) {
  // Ctrl-L at the title leads to results with zero totals and level 0. Key 1 there starts a new
  // run, whose menu ignores 2, 5, Enter and F1 before it takes the 1. Ctrl-L during the answer
  // then gives level 1 with a score of 0, so the advice is unchanged. The results screen ignores
  // Esc and leaves on 2.
  const Replay run = play(R"(
until 22 5 "POUR QUITTER : ESC "
expect 2 4 " PREMIER JEU DE LECTURE  "
expect 6 4 " **********************************"
expect 14 5 "ENSEMBLE DE CARACTERES ANALOGUES ."
key CTRL-L
until 21 15 "ARRET   2"
expect 3 13 "PERTE =  0 "
expect 6 13 "GAIN =  0 "
expect 11 13 "SCORE =  0 "
expect 13 9 "PRENDRE  0  EXERCICES"
expect 19 15 "REPRISE 1"
key "1"
until 17 17 "exercices"
expect 5 12 " 1 "
expect 5 17 "exercice"
expect 9 12 " 3 "
expect 13 12 " 6 "
expect 17 12 " 8 "
key "2" "5" ENTER F1 "1"
until 23 13 "COMBIEN DE "
key CTRL-L
until 21 15 "ARRET   2"
expect 13 9 "PRENDRE  1  EXERCICES"
key ESC
wait 300
expect 21 15 "ARRET   2"
key "2"
until exit
expect mode text80
)");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_NE(run.log.find("exit 0"), std::string::npos);
}

TEST(CharSpot, EscEndsTheProgramFromTheLevelMenuAndAnAnswer) {
  // Three separate loops handle Esc: the level menu, the digit answer and the letter answer, so
  // each gets a script.
  const std::vector<std::string> scripts{
      "key ENTER\nuntil 17 17 \"exercices\"\nkey ESC\n",
      to_question(1, 1, {}) + "key ESC\n",
      to_question(8, 7, {}) + "key ESC\n",
  };
  for (const std::string& script : scripts) {
    const Replay run = play(script + "until exit\nexpect mode text80\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.log.find("exit 0"), std::string::npos) << script;
  }
}

}  // namespace
}  // namespace alir::char_spot
