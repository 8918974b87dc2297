// What each game reports of its play: the level, the verdicts with their
// clocks, the figures of its results or end screen and how it ended, as
// events of the log, for a short game played by a key script.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "console/game_report.h"
#include "suite/suite_games.h"
#include "tests/support/replay_harness.h"

namespace alir {
namespace {

// The report events of a log, without their times.
std::vector<std::string> reports(const std::string& log) {
  std::vector<std::string> out;
  std::istringstream in(log);
  std::string line;
  while (std::getline(in, line)) {
    const std::string event = line.substr(line.find(' ') + 1);
    const std::string kind = event.substr(0, event.find(' '));
    if (kind == "level" || kind == "verdict" || kind == "result" || kind == "end") out.push_back(event);
  }
  return out;
}

struct Played {
  std::string_view game;
  std::string_view script;
  std::vector<std::string> reports;
};

// Every record of the word list holds CHAT, so the right word is known.
const std::vector<Played>& played() {
  static const std::vector<Played> table{
      {"char_spot",
       "until \"POUR VALIDER : ENTREE\"\nkey ENTER\nuntil \"exercice\"\ntype \"1\"\nuntil 23 37 \"?\"\nwait 3000\n"
       "key ENTER\nwait 500\nkey ENTER\nuntil \"REPRISE 1\"\ntype \"2\"\nuntil exit\n",
       {"level 1", "verdict wrong 3", "result gain=0 perte=3 score=-3", "end normal"}},
      {"series_spot",
       "until \"VALIDATION : ENTREE\"\nkey ENTER\nuntil 23 37 \"?\"\nwait 2000\nkey ENTER\nwait 500\nkey CTRL-L\n"
       "until \"REPRISE 1\"\ntype \"1\"\nuntil 23 37 \"?\"\nkey ESC\nuntil exit\n",
       {"verdict wrong 2", "result gain=0 perte=2 score=-2", "end esc"}},
      {"tangled_words",
       "until \"QUITTER : ESC\"\nkey ENTER\nuntil \"CHAMPION\"\ntype \"1\"\nwait 1000\nkey ENTER\n"
       "until 23 15 \"?\"\ntype \"12\"\nkey ENTER\nwait 500\nkey CTRL-L\nuntil \"REPRISE 1\"\ntype \"2\"\nuntil exit\n",
       {"level 1", "verdict wrong 0", "result gain=0 perte=0 score=0", "end normal"}},
      {"word_guess",
       "until \"Appuyez sur une touche\"\nkey SPACE\nuntil \"Quel mot as-tu vu?\" 60000\ntype \"CHAT\\r\"\n"
       "until \"Appuie sur une touche\"\nkey SPACE\nuntil \"Quel mot as-tu vu?\" 60000\ntype \"CHIEN\\r\"\n"
       "until \"Appuie sur une touche\"\nkey SPACE\nuntil \"Quel mot as-tu vu?\" 60000\ntype \"STOP\\r\"\n"
       "until \"appuie sur une touche\"\nkey SPACE\nuntil exit\n",
       {"verdict right", "verdict wrong", "result right=1 wrong=1", "end normal"}},
      {"phrase_rebuild",
       "until \"Appuie sur une touche\"\nkey SPACE\nuntil \"ESC pour Quitter\"\nkey SPACE\nuntil \"Gain\" 10000\n"
       "wait 3000\ntype \"xxxxxxxxxxxxxxxxxxxxxxxxxxxx\"\nuntil \"LA PHRASE ETAIT\"\nwait 3000\nkey ESC\nuntil exit\n",
       {"verdict wrong 7", "end esc"}},
      {"word_grid",
       "until \"POUR CONTINUER\"\nkey SPACE\nuntil \"niveau\"\ntype \"3\\r\"\nuntil 22 3 \"2 \" 30000\n"
       "type \"CHAT\\r\"\nwait 1600\nkey SPACE\nwait 100\nkey SPACE\nwait 500\nkey ESC\nuntil exit\n",
       {"level 3", "verdict right 2", "result gain=1 asked=2", "end esc"}},
      {"word_recall",
       "until \"POUR CONTINUER\"\nkey SPACE\nuntil \"niveau\"\ntype \"3\\r\"\nuntil 22 3 \"2 \" 30000\n"
       "type \"CHIEN\\r\"\nwait 2000\ntype \"CHAT\\r\"\nwait 2000\nkey ESC\nuntil exit\n",
       {"level 3", "verdict wrong 2", "verdict right 2", "result gain=1 asked=4", "end esc"}},
      {"word_locate",
       "until \"POUR CONTINUER\"\nkey SPACE\nuntil \"niveau\"\ntype \"30\\r\"\nuntil 22 3 \"2 \" 30000\n"
       "type \"1\\r\"\nwait 1600\nkey SPACE\nwait 100\nkey SPACE\nwait 500\nkey ESC\nuntil exit\n",
       {"level 1", "verdict right 2", "result gain=1 asked=2", "end esc"}},
      {"letter_pair",
       "until \"POUR CONTINUER\"\nkey SPACE\nuntil \"niveau\"\ntype \"20\\r\"\nuntil \"Trop tard\" 60000\nwait 2500\n"
       "key ESC\nuntil exit\n",
       {"level 20", "verdict late 1", "verdict late 3", "result gain=0 asked=2", "end esc"}},
  };
  return table;
}

TEST(GameReports, EachGameReportsWhatItsScreensShow) {
  testing::ReplaySetup setup;
  setup.motlst = testing::same_word_records("CHAT");
  for (const Played& p : played()) {
    const GameEntry game = built_game(p.game);
    if (!game) continue;
    SCOPED_TRACE(std::string(p.game));
    const auto run = testing::replay(game, p.script, setup);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(reports(run.log), p.reports) << run.log;
  }
}

TEST(GameReports, AStopOnAnErrorReportsItsCode) {
  const GameEntry game = built_game("word_recall");
  if (!game) GTEST_SKIP() << "word_recall is not in this build";
  testing::ReplaySetup setup;
  setup.motlst = std::nullopt;
  const auto run = testing::replay(
      game, "until \"POUR CONTINUER\"\nkey SPACE\nuntil \"niveau\"\ntype \"3\\r\"\nuntil exit 30000\n", setup);
  EXPECT_EQ(reports(run.log), (std::vector<std::string>{"level 3", "end error 2"})) << run.log;
}

// Each report's line of the log, which replays and the page's checks read.
TEST(GameReports, EachReportIsItsLineOfTheLog) {
  const std::vector<std::pair<GameReport, std::string_view>> lines{
      {LevelReport{8}, "level 8"},
      {VerdictReport{AnswerVerdict::right, 12}, "verdict right 12"},
      {VerdictReport{AnswerVerdict::wrong, std::nullopt}, "verdict wrong"},
      {VerdictReport{AnswerVerdict::late, 0}, "verdict late 0"},
      {VerdictReport{AnswerVerdict::timeout, 60}, "verdict timeout 60"},
      {ResultReport{.gain = 50, .perte = 31, .score = -19}, "result gain=50 perte=31 score=-19"},
      {ResultReport{.gain = 1, .asked = 4}, "result gain=1 asked=4"},
      {ResultReport{.right = 3, .wrong = 0}, "result right=3 wrong=0"},
      {ResultReport{}, "result"},
      {EndReport{GameEnd::normal, 0}, "end normal"},
      {EndReport{GameEnd::escape, 0}, "end esc"},
      {EndReport{GameEnd::error, 100}, "end error 100"},
  };
  for (const auto& [report, line] : lines) EXPECT_EQ(report_text(report), line);
}

}  // namespace
}  // namespace alir
