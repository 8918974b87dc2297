#include "frame/exercise_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/support/replay_harness.h"

namespace alir {
namespace {

using testing::replay;

// A replay's checks failed when its status is 90; the errors say which.
void expect_clean(const testing::Replay& run, int status = 0) {
  EXPECT_EQ(run.status, status) << run.errors << run.screen;
}

TEST(ExerciseFrame, ResultsShowNegativeScoreAndIgnoreEverythingButOneAndTwo) {
  int returns = 0;
  const auto game = [&](Console& console) {
    console.set_wrap_rule(WrapRule::exercise);
    for (;;) {
      results_screen(console, kCharSpotResults, {25, 40}, 3);
      ++returns;
    }
    return 0;
  };
  // ESC, other digits, letters and extended keys do nothing; 1 comes back for a new run; 2 ends.
  const auto run = replay(game, R"(
until 21 15 "ARRET   2"
expect 3 13 "PERTE =  40 "
expect 6 13 "GAIN =  25 "
expect 11 13 "SCORE = -15 "
expect 13 9 "PRENDRE  3  EXERCICES"
expect 19 15 "REPRISE 1"
key ESC "0" "3" "9" "a" F1 ENTER CTRL-L
wait 500
expect mode graphics
expect 21 15 "ARRET   2"
key "1"
wait 500
key "2"
until exit
expect mode text80
)");
  expect_clean(run);
  EXPECT_EQ(returns, 1);
  EXPECT_NE(run.log.find("exit 0"), std::string::npos);
}

TEST(ExerciseFrame, ResultsLayoutsOfTheOtherGames) {
  struct Case {
    const ResultsLayout* layout;
    std::string script;
  };
  const std::vector<Case> cases{
      {&kSeriesSpotResults, R"(
until 20 15 "ARRET   2"
expect 5 15 "PERTE =  0 "
expect 8 15 "GAIN  =  50 "
expect 12 15 "SCORE =  50 "
expect 18 15 "REPRISE 1"
)"},
      {&kTangledWordsResults, R"(
until 20 15 "ARRET   2"
expect 1 1 "NIVEAU  2 "
expect 5 13 "PERTE =  0 "
expect 8 13 "GAIN  =  50 "
expect 12 13 "SCORE =  50 "
expect 18 15 "REPRISE 1"
)"},
  };
  for (const Case& c : cases) {
    const auto game = [&](Console& console) {
      console.set_wrap_rule(WrapRule::exercise);
      results_screen(console, *c.layout, {50, 0}, 2);
      return 0;
    };
    expect_clean(replay(game, c.script));
  }
}

TEST(ExerciseFrame, WaitToContinueKeys) {
  struct Case {
    std::string keys;
    std::string outcome;  // what the game saw
  };
  const std::vector<Case> cases{
      {"key \"a\" \"1\" SPACE F1 ENTER", "next"},
      {"key BS CTRL-L ENTER", "results"},
      {"key \"x\" ESC ENTER", "ended"},
  };
  for (const Case& c : cases) {
    std::string seen = "ended";
    const auto game = [&](Console& console) {
      const Continue outcome = wait_to_continue(console);
      seen = outcome == Continue::next ? "next" : "results";
      return 3;
    };
    const auto run = replay(game, "wait 100\n" + c.keys + "\nuntil exit\n");
    EXPECT_EQ(seen, c.outcome) << c.keys;
    EXPECT_EQ(run.status, seen == "ended" ? 0 : 3) << c.keys << run.errors;
  }
}

TEST(ExerciseFrame, WaitToContinueDrawsOneValuePerPoll) {
  // The keys wait in the buffer, so every poll takes one: four polls.
  double after_wait = -1;
  const auto game = [&](Console& console) {
    static_cast<void>(wait_to_continue(console));
    after_wait = console.random_unit();
    return 0;
  };
  static_cast<void>(replay(game, "key \"a\" \"b\" F2 ENTER\nuntil exit\n"));
  Random fresh;
  for (int i = 0; i < 4; ++i) fresh.next_unit();
  EXPECT_EQ(after_wait, fresh.next_unit());
}

TEST(ExerciseFrame, EnterResetsTheScreen) {
  const auto game = [&](Console& console) {
    title_screen(console, {" TITRE ", " ***", {"UN", "DEUX", "TROIS", "QUATRE"}, "VALIDER", "QUITTER"});
    static_cast<void>(wait_to_continue(console));
    console.write_text("X");
    return 0;
  };
  const auto run = replay(game, R"(
until 22 5 "QUITTER"
expect 2 4 " TITRE "
expect 6 4 " ***"
expect 16 4 " ***"
expect 8 5 "UN"
expect 10 5 "DEUX"
expect 12 5 "TROIS"
expect 14 5 "QUATRE"
expect 20 5 "VALIDER"
key ENTER
until exit
expect mode graphics
expect 1 1 "X "
expect-not 22 5 "QUITTER"
)");
  expect_clean(run);
}

TEST(ExerciseFrame, AnswerClockStepsEveryHundredPasses) {
  AnswerClock clock;
  for (int i = 0; i < 99; ++i) clock.advance();
  EXPECT_EQ(clock.steps, 0);
  clock.advance();
  EXPECT_EQ(clock.steps, 1);
  EXPECT_EQ(clock.passes, 0);
  for (int i = 0; i < 100 * 59; ++i) clock.advance();
  EXPECT_EQ(clock.steps, 60);
}

// An entry loop that ends at T == 3 or on Enter, its keys typed at chosen
// passes: polled through the clock, the passes without a key run as key
// waits, yet each key comes at the same pass, with the same T and the same
// screen, as with a poll_key() a pass.
TEST(ExerciseFrame, AnswerClockPollSeesEachKeyAtItsPass) {
  struct Seen {
    int steps, passes;
    VirtualMs at;
    bool operator==(const Seen&) const = default;
  };
  const auto entry = [](bool through_clock, const std::string& script) {
    std::vector<Seen> seen;
    const auto game = [&](Console& console) {
      screen_reset(console);
      AnswerClock clock;
      for (;;) {
        const auto key = through_clock ? clock.poll(console, 3) : console.poll_key();
        clock.write(console);
        if (clock.steps == 3) break;
        clock.advance();
        if (!key) continue;
        seen.push_back({clock.steps, clock.passes, console.now()});
        console.move_cursor(10, 10 + static_cast<int>(seen.size()));
        console.write_text("*");
        if (key->code == keys::kEnter) break;
      }
      return 0;
    };
    const testing::Replay run = replay(game, script);
    return std::tuple(seen, run.screen, run.status);
  };
  for (const std::string script :
       {"wait 5\nkey \"a\"\nwait 990\nkey \"b\"\nwait 10\nkey \"c\"\n",
        "wait 1000\ntype \"ab\"\nwait 1\nkey \"c\"\nwait 1995\nkey ENTER\n", "wait 4000\nkey ENTER\n"}) {
    EXPECT_EQ(entry(true, script), entry(false, script)) << script;
  }
}

TEST(ExerciseFrame, ScoreStripOfEachGame) {
  struct Case {
    std::span<const StripStep> layout;
    std::string checks;
  };
  const std::vector<Case> cases{
      {kCharSpotStrip, "expect 23 2 \" 17 \"\nexpect 21 2 \"PERTE\"\nexpect 21 36 \"GAIN\"\nexpect 23 35 \" 50 \"\n"},
      // The series strip blanks columns 3 to 5 only: the clock's first digit stays until PERTE covers it.
      {kSeriesSpotStrip, "expect 23 2 \" 17 \"\nexpect 21 2 \"PERTE\"\nexpect 21 36 \"GAIN\"\nexpect 23 35 \" 50 \"\n"},
      {kTangledWordsStrip,
       "expect 23 2 \" 17 \"\nexpect 21 2 \"PERTE\"\nexpect 21 35 \"GAIN\"\nexpect 23 35 \" 50 \"\n"},
  };
  for (const Case& c : cases) {
    const auto game = [&](Console& console) {
      console.set_wrap_rule(WrapRule::exercise);
      screen_reset(console);
      AnswerClock clock;
      clock.steps = 123;
      clock.write(console);
      console.move_cursor(23, 35);
      console.write_text("?????");
      score_strip(console, c.layout, {50, 17});
      return 0;
    };
    expect_clean(replay(game, "until exit\n" + c.checks));
  }
}

TEST(ExerciseFrame, KeyDigitValue) {
  EXPECT_EQ(key_digit_value(char_key('0')), 0);
  EXPECT_EQ(key_digit_value(char_key('7')), 7);
  EXPECT_EQ(key_digit_value(char_key('a')), 0);
  EXPECT_EQ(key_digit_value(extended_key('1')), 0);
  EXPECT_EQ(key_digit_value(std::nullopt), 0);
}

}  // namespace
}  // namespace alir
