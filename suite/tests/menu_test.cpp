// The suite's menu, replayed in-process: it lists the nine games, reaches
// each game of the build and comes back, whatever way the game ends.
#include "suite/menu.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "console/backend/headless_backend.h"
#include "console/backend/key_script.h"
#include "console/backend/replay.h"
#include "suite/game_help.h"
#include "suite/menu_help.h"
#include "suite/suite_games.h"
#include "suite/tests/menu_scripts.h"
#include "tests/support/replay_harness.h"

namespace alir {
namespace {

using testing::kMenuBack;
using testing::kMenuUp;
using testing::kQuitSuite;
using testing::replay;
using testing::ReplaySetup;
using testing::same_word_records;

// Supplies MOTLST for the games that need a word list. A test that wants the list to be absent
// passes a plain ReplaySetup instead.
ReplaySetup with_words() {
  ReplaySetup setup;
  setup.motlst = same_word_records("CHAT");
  return setup;
}

// Plain substring search that moves on one character after each hit. The caller's blanks and
// newline make the match exact: " exit 0\n" counts only ends with code 0, while " exit " counts
// ends with any code.
int count_lines(const std::string& log, const std::string& event) {
  int n = 0;
  for (std::size_t at = log.find(event); at != std::string::npos; at = log.find(event, at + 1)) ++n;
  return n;
}

// Takes the game's index from 0, not its digit: marker_row(0) gives `3 3 ">"` and marker_row(8)
// gives `11 3 ">"`. The result has no command word and no newline; callers put "expect " before it
// and "\n" after it.
std::string marker_row(std::size_t game) { return std::to_string(3 + game) + " 3 \">\""; }

// ESC asks on the message lines; O ends the suite with 0, every other key
// comes back to the menu as it was.
TEST(SuiteMenu, EscAsksAndOnlyOEndsTheSuite) {
  const std::string asked = "key ESC\nuntil 17 3 \"QUITTER ALIR ? (O/N)\"\nexpect-not 18 3 \"L\"\n";
  std::string script = kMenuUp + "key DOWN\n";
  for (const std::string_view answer : {"type \"N\"", "key ENTER", "key ESC", "type \"2\"", "key F1"}) {
    script += asked + std::string(answer) + "\nwait 50\nexpect-not 17 3 \"QUITTER\"\nexpect " + marker_row(1) + "\n";
  }
  const auto run = replay(play_suite, script + asked + "type \"o\"\nuntil exit\nexpect mode text80\n", with_words());
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(count_lines(run.log, " exit 0\n"), 1) << run.log;
}

// What shows that each game has started (an until of a key script, on a
// text that the menu does not show there), and the keys that leave it then.
struct Leaving {
  // Holds the arguments of an until, with or without a row and column. Callers append " 30000" to
  // it, so it must carry neither a limit of its own nor a newline.
  std::string shown;
  // A whole key command without its newline, which the caller adds.
  std::string keys;
};

// Keyed by the names that suite_games() gives. The lookup uses at(), which throws for a name
// without a row, so a game added to the build needs its row here too. The keys are views of string
// literals and stay valid as long as the static table does.
const std::map<std::string_view, Leaving>& leaving() {
  static const std::map<std::string_view, Leaving> table{
      {"char_spot", {"2 4 \" PREMIER JEU DE LECTURE\"", "key ESC"}},
      {"series_spot", {"2 4 \" DEUXIEME JEU DE LECTURE\"", "key ESC"}},
      {"tangled_words", {"2 4 \"  TROISIEME JEU DE LECTURE\"", "key ESC"}},
      {"word_guess", {"2 8 \"9eme JEU DE LECTURE\"", "key CTRL-A"}},
      {"phrase_rebuild", {"\"REGLES\"", "key ESC"}},
      {"word_grid", {"\"REGLE DU JEU\"", "key ESC"}},
      {"word_recall", {"\"REGLE DU JEU\"", "key ESC"}},
      {"word_locate", {"\"REGLE DU JEU\"", "key ESC"}},
      {"letter_pair", {"\"REGLE DU JEU\"", "key ESC"}},
  };
  return table;
}

// The script's clock does not slip in a game's long pauses: a thousand waits
// of 1 ms end the run after exactly one second, in every game and the menu.
TEST(SuiteMenu, AThousandWaitsOfOneMillisecondAreOneSecondInEveryGame) {
  std::string script;
  for (int i = 0; i < 1000; ++i) script += "wait 1\n";
  // The menu is put in by hand, so the loop below has something to check even when no game is
  // built.
  std::vector<std::pair<std::string, GameEntry>> programs{{"menu", play_suite}};
  for (const SuiteGame& game : suite_games()) {
    // built_game gives an empty entry for a game that the build leaves out; such a game is
    // skipped.
    if (const GameEntry entry = built_game(game.name)) programs.emplace_back(game.name, entry);
  }
  for (const auto& [name, entry] : programs) {
    const auto run = replay(entry, script, with_words());
    EXPECT_EQ(run.status, 0) << name << ": " << run.errors;
    // The newline before the number makes it exact: a last line of "21000 stop" would not pass.
    EXPECT_TRUE(run.log.ends_with("\n1000 stop\n")) << name << ":\n" << run.log;
  }
}

TEST(SuiteMenu, ReachesEveryGameOfTheBuildAndComesBack) {
  int built = 0;
  for (std::size_t k = 0; k < kSuiteSize; ++k) {
    const SuiteGame& game = suite_games()[k];
    if (!built_game(game.name)) continue;
    ++built;
    SCOPED_TRACE(std::string(game.name));
    const Leaving& leave = leaving().at(game.name);
    const std::string script = kMenuUp + "type \"" + std::to_string(k + 1) + "\"\nuntil " + leave.shown + " 30000\n" +
                               leave.keys + "\n" + kMenuBack + "expect " + marker_row(k) +
                               "\nexpect-not 17 3 \"LE JEU\"\n" + kQuitSuite;
    const auto run = replay(play_suite, script, with_words());
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(count_lines(run.log, " exit 0\n"), 2) << run.log;  // the game, then the suite

    // The game's first screen is the one its own program shows.
    const std::string first = "until " + leave.shown + " 30000\nwait 500\n";
    const auto alone = replay(built_game(game.name), first, with_words());
    const auto in_suite =
        replay(play_suite, kMenuUp + "type \"" + std::to_string(k + 1) + "\"\n" + first, with_words());
    EXPECT_EQ(in_suite.screen, alone.screen);
  }
  EXPECT_GE(built, 1);
}

// Keys a player might type, at uneven times: the same script for a game
// alone and for the game started from the menu.
std::string played_keys() {
  static constexpr std::string_view kKeys[] = {"ENTER", "\"1\"", "SPACE", "\"A\"", "\"7\"", "BS",   "\"c\"",
                                               "DOWN",  "\"2\"", "ENTER", "\"h\"", "\"5\"", "RIGHT"};
  std::string script;
  // A fixed seed makes the script the same on every run, which the comparison of two replays
  // depends on.
  unsigned state = 12345;
  for (int i = 0; i < 150; ++i) {
    // Unsigned arithmetic wraps around by definition, so no step overflows. The modulus 13 below
    // is the number of entries in kKeys and must change with it. With a 32-bit unsigned, the first
    // state is 3554416254: shifted by 16 it is 54236, a wait of 236 ms, and shifted by 8 it leaves
    // 9 modulo 13, the second "ENTER".
    state = state * 1103515245u + 12345u;
    script += "wait " + std::to_string((state >> 16) % 600) + "\nkey " + std::string(kKeys[(state >> 8) % 13]) + "\n";
  }
  return script;
}

// The event log of a game up to its end, its times counted from its start:
// from the time from on, after the menu's key that started it when there
// was one.
std::string game_log(const std::string& log, VirtualMs from, bool menu_key) {
  std::istringstream in(log);
  std::string out;
  std::string line;
  while (std::getline(in, line)) {
    const auto blank = line.find(' ');
    // Every line of the log must start with its time and a blank; stoll throws on a line that does
    // not start with a number.
    const VirtualMs at = std::stoll(line.substr(0, blank));
    if (at < from) continue;
    // The flag also serves as the loop's state: while it is true lines are dropped, and the first
    // one with " key " clears it and is dropped as well. What follows belongs to the game.
    if (menu_key) {  // the menu's own events, up to its key
      menu_key = line.find(" key ") == std::string::npos;
      continue;
    }
    // With from = 1000, "1236 key ENTER" becomes "236 key ENTER", the line that the game run alone
    // writes at 236.
    out += std::to_string(at - from) + line.substr(blank) + "\n";
    // The exit line is kept, then reading stops: in the suite the menu goes on after it and takes
    // the keys that are left.
    if (line.find(" exit ") != std::string::npos) break;
  }
  return out;
}

TEST(SuiteMenu, AGameFromTheMenuReplaysAsItsOwnProgram) {
  std::vector<std::string> words;
  // Gives 300 different words, since the remainder and the quotient by 26 together determine i:
  // the first is MOTAA, the last, for i = 299, is MOTNL.
  for (int i = 0; i < 300; ++i) words.push_back(std::string("MOT") + char('A' + i % 26) + char('A' + i / 26));
  ReplaySetup alone_setup;
  alone_setup.motlst = testing::records(words);
  ReplaySetup suite_setup = alone_setup;
  suite_setup.start_time -= 1;  // the game starts one second into the suite: the same time of day
  const std::string keys = played_keys();
  for (std::size_t k = 0; k < kSuiteSize; ++k) {
    const SuiteGame& game = suite_games()[k];
    if (!built_game(game.name)) continue;
    SCOPED_TRACE(std::string(game.name));
    const auto alone = replay(built_game(game.name), keys, alone_setup);
    // The wait of 1000 ms, the start time set one second earlier and the 1000 passed to game_log
    // describe the same second. Changing one means changing all three.
    const auto in_suite = replay(play_suite, "wait 1000\ntype \"" + std::to_string(k + 1) + "\"\n" + keys, suite_setup);
    EXPECT_EQ(game_log(in_suite.log, 1000, true), game_log(alone.log, 0, false));
    // Once the game has ended, the suite shows its menu while the run alone keeps the game's last
    // screen, so the screens can be compared only if the game was still running.
    if (alone.log.find(" exit ") == std::string::npos) {
      EXPECT_EQ(in_suite.screen, alone.screen);
    }
  }
}

TEST(SuiteMenu, TheMenuIsTheSameAfterAGame) {
  const std::string script =
      kMenuUp + "type \"7\"\nuntil \"REGLE DU JEU\"\nkey ESC\n" + kMenuBack + "key DOWN UP\nwait 100\n";
  const auto after = replay(play_suite, script, with_words());
  const auto before =
      replay(play_suite, kMenuUp + "key UP UP DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN\nwait 100\n", with_words());
  EXPECT_EQ(after.screen, before.screen);
  for (std::size_t k = 0; k < kSuiteSize; ++k) {
    const SuiteGame& game = suite_games()[k];
    const int row = static_cast<int>(3 + k);
    const std::string entry = (k == 6 ? "¤ > " : "¤   ") + std::to_string(k + 1) + " " + std::string(game.title);
    EXPECT_EQ(after.row(row).rfind(entry, 0), 0u) << after.row(row);
    // Beside the title, what it trains, ending at column 39, with two blank
    // columns at least between them so that they never read as one name.
    const int size = static_cast<int>(game.trains.size());
    const int gap = 40 - size - (7 + static_cast<int>(game.title.size()));
    EXPECT_GE(gap, 2) << after.row(row);
    EXPECT_EQ(after.cells(row, 40 - size - gap, size + gap),
              std::string(static_cast<std::size_t>(gap), ' ') + std::string(game.trains));
  }
}

TEST(SuiteMenu, AStopOnAnErrorComesBackToTheMenuWithItsCode) {
  ReplaySetup no_words;  // no MOTLST: the drill stops when its first turn starts
  const std::string script = kMenuUp + "type \"7\"\nuntil \"REGLE DU JEU\"\nkey SPACE\n" +
                             "until 22 3 \"Quel est votre niveau\"\ntype \"1\\r\"\n" + kMenuBack +
                             "expect 17 3 \"LE JEU S'EST ARRETE : CODE 2\"\n"
                             "expect 18 3 \"LA LISTE DE MOTS MOTLST MANQUE\"\n"
                             "type \"7\"\nuntil \"REGLE DU JEU\"\nkey ESC\n" +
                             kMenuBack + "expect-not 17 3 \"LE JEU\"\n";
  const auto run = replay(play_suite, script, no_words);
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_NE(run.log.find(" exit 2\n"), std::string::npos) << run.log;
}

// Games made for the test: each one shows that it runs, then ends its own way.
struct FakeGames {
  std::vector<double> draws;  // the first unseeded draw of every run
  std::vector<VirtualMs> started;

  GameLookup lookup() {
    return [this](std::string_view name) -> GameEntry {
      if (name == "char_spot") {
        return [this](Console& console) {
          started.push_back(console.now());
          draws.push_back(console.random_unit());
          console.write_line("FRESH " + std::to_string(console.cursor_row()) +
                             (console.screen_mode() == ScreenMode::text80 ? " TEXT80" : " OTHER"));
          console.set_wrap_rule(WrapRule::exercise);
          console.random_unit();
          console.wait_key();
          console.end_program();
          return 0;
        };
      }
      if (name == "series_spot") {
        return [](Console& console) -> int {
          console.graphics_mode();
          console.write_line("SERIES");
          console.wait_key();
          console.chain_program("MENU.EXE");
        };
      }
      if (name == "tangled_words") {
        return [](Console& console) -> int {
          console.write_line("LAST WORDS");
          console.pause_ms(2000);
          console.end_program();
        };
      }
      if (name == "letter_pair") {
        return [](Console& console) -> int {
          console.write_line("PAIR");
          console.wait_key();
          console.stop_on_error(100, "Runtime error 100 at 0000:0000.");
        };
      }
      return {};
    };
  }
};

int play_fakes(Console& console, FakeGames& fakes) { return play_menu(console, fakes.lookup()); }

TEST(SuiteMenu, AGameStartedTwiceStartsAfresh) {
  FakeGames fakes;
  const std::string script = kMenuUp + "type \"1\"\nuntil \"FRESH 1 TEXT80\"\nkey ENTER\n" + kMenuBack +
                             "type \"1\"\nuntil \"FRESH 1 TEXT80\"\nkey ENTER\n" + kMenuBack + kQuitSuite;
  const auto run = replay([&fakes](Console& c) { return play_fakes(c, fakes); }, script);
  EXPECT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(fakes.draws.size(), 2u);
  EXPECT_EQ(fakes.draws[0], fakes.draws[1]);      // the unseeded generator begins anew
  EXPECT_GT(fakes.started[1], fakes.started[0]);  // the clock goes on
  EXPECT_EQ(count_lines(run.log, " exit 0\n"), 3) << run.log;
}

TEST(SuiteMenu, TheHandOverToMenuExeLandsOnTheMenu) {
  FakeGames fakes;
  const std::string script = kMenuUp + "key DOWN ENTER\nuntil 1 1 \"SERIES\"\nkey SPACE\n" + kMenuBack + "expect " +
                             marker_row(1) + "\nexpect-not 17 3 \"LE JEU\"\n" + kQuitSuite;
  const auto run = replay([&fakes](Console& c) { return play_fakes(c, fakes); }, script);
  EXPECT_EQ(run.status, 0) << run.errors;
  const auto chain = run.log.find(" chain MENU.EXE\n");
  ASSERT_NE(chain, std::string::npos) << run.log;
  EXPECT_NE(run.log.find(" mode graphics\n", chain), std::string::npos) << run.log;  // the menu again
}

// What a child types at a game's end, while its last message is up and in
// the quiet moment after the menu is back, does nothing there; the menu then
// takes keys again.
TEST(SuiteMenu, KeysTypedAtAGamesEndDoNotReachTheMenu) {
  const std::vector<std::pair<std::string, std::string>> ends{
      {"a last message", "type \"3\"\nuntil \"LAST WORDS\"\nwait 500\ntype \"9\"\nkey ESC\n"},
      {"the hand-over to MENU.EXE", "type \"2\"\nuntil 1 1 \"SERIES\"\nkey SPACE\n"},
  };
  for (const auto& [name, end] : ends) {
    SCOPED_TRACE(name);
    FakeGames fakes;
    const std::string quiet = "wait " + std::to_string(kQuietAfterGameMs - 20) + "\n";
    const std::string script = kMenuUp + end + kMenuUp + "type \"9\"\nkey ESC\n" + quiet + "type \"9\"\nkey ESC\n" +
                               "wait 40\nexpect 17 3 \"" + std::string(36, ' ') + "\"\ntype \"9\"\nuntil \"PAIR\"\n";
    const auto run = replay([&fakes](Console& c) { return play_fakes(c, fakes); }, script);
    EXPECT_EQ(run.status, 0) << run.errors << run.screen;
    EXPECT_EQ(count_lines(run.log, " exit 100\n"), 0) << run.log;  // letter_pair was not started by the early 9
  }
}

TEST(SuiteMenu, SeriesSpotHandsOverToThisMenu) {
  if (!built_game("series_spot")) GTEST_SKIP() << "series_spot is not in this build";
  const std::string script = kMenuUp + "type \"2\"\nuntil 2 4 \" DEUXIEME JEU DE LECTURE\"\nkey ENTER\n" +
                             "until 23 10 \" La serie  inversee \" 30000\nkey ESC\n" + kMenuBack + "expect " +
                             marker_row(1) + "\n" + kQuitSuite;
  const auto run = replay(play_suite, script, with_words());
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_NE(run.log.find(" chain MENU.EXE\n"), std::string::npos) << run.log;
}

TEST(SuiteMenu, KeysOfTheMenu) {
  struct Case {
    const char* name;
    std::string keys;
    std::vector<std::string> expects;
  };
  const std::vector<Case> cases{
      {"up from the first wraps to the last, Enter starts it",
       "key UP ENTER\nuntil \"PAIR\"\nkey SPACE\n",
       {"expect " + marker_row(8), "expect 17 3 \"LE JEU S'EST ARRETE : CODE 100\"",
        "expect 18 3 \"LA LISTE MOTLST EST TROP COURTE\""}},
      {"down from the last wraps to the first", "key END DOWN\nwait 50\n", {"expect " + marker_row(0)}},
      {"home and end", "key END HOME\nwait 50\n", {"expect " + marker_row(0)}},
      {"a game that is not there",
       "type \"5\"\nwait 50\n",
       {"expect " + marker_row(4), "expect 17 3 \"CE JEU N'EST PAS INSTALLE\"", "expect mode graphics"}},
      {"other keys do nothing",
       "type \"0a \"\nkey LEFT F2\nwait 50\n",
       {"expect " + marker_row(0), "expect-not 17 3 \"C\""}},
      // The top row of a French keyboard without Shift gives & é " ' ( - è _ ç.
      {"& starts game 1", "type \"&\"\nuntil \"FRESH\"\nkey SPACE\n", {"expect " + marker_row(0)}},
      {"é starts game 2", "type \"é\"\nuntil 1 1 \"SERIES\"\nkey SPACE\n", {"expect " + marker_row(1)}},
      {"( chooses game 5", "type \"(\"\nwait 50\n", {"expect " + marker_row(4), "expect 17 3 \"CE JEU N'EST PAS\""}},
      {"ç starts game 9", "type \"ç\"\nuntil \"PAIR\"\nkey SPACE\n", {"expect " + marker_row(8)}},
      {"F1 shows the guide's help on the game chosen",
       "key DOWN F1\nuntil 1 3 \" AIDE : 2  DEUXIEME JEU DE LECTURE \"\nexpect 3 3 \"CE QU'IL ENTRAINE :\"\n"
       "expect 4 3 \"Comparer des suites\"\nexpect 10 3 \"LA REPONSE :\"\nexpect 11 3 \"Les numéros des deux séries\"\n"
       "until 23 3 \">> UNE TOUCHE : RETOUR AU MENU\"\nkey SPACE\n",
       {"expect " + marker_row(1), "expect mode graphics", "expect 22 3 \"F1 OU ? : AIDE SUR LE JEU CHOISI\""}},
      {"? too, and an arrow goes back",
       "key END\ntype \"?\"\nuntil 1 3 \" AIDE : 9  RECHERCHES \"\nuntil \"LES TOUCHES :\"\nkey LEFT\n",
       {"expect " + marker_row(8)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeGames fakes;
    std::string script = kMenuUp + c.keys + kMenuUp;
    for (const auto& e : c.expects) script += e + "\n";
    const auto run = replay([&fakes](Console& con) { return play_fakes(con, fakes); }, script);
    EXPECT_EQ(run.status, 0) << run.errors << run.screen;
  }
}

TEST(GameHelp, EachGameHasItsRowOfTheGuideAndItFitsItsPage) {
  const GameHelp row =
      game_help("| n° | titre |\n|---|---|\n| 2 | T | comparer `ABCD` | `56` et Entrée | Échap ; Ctrl+L |\n", 2);
  EXPECT_EQ(row.trains, "comparer ABCD");
  EXPECT_EQ(row.answer, "56 et Entrée");
  EXPECT_EQ(row.keys, "Échap ; Ctrl+L");
  EXPECT_TRUE(game_help("| 2 | T | x | y | z |\n", 3).trains.empty());
  EXPECT_TRUE(game_help("| 2 | T | x | y |\n", 2).answer.empty()) << "a row without its answer";
  for (std::size_t k = 1; k <= kSuiteSize; ++k) {
    SCOPED_TRACE(k);
    const GameHelp help = game_help(guide_text(), k);
    EXPECT_FALSE(help.trains.empty());
    EXPECT_FALSE(help.answer.empty());
    EXPECT_FALSE(help.keys.empty());
    // The whole help on its page, above the line that says how to go back.
    EXPECT_LE(help_lines(help, kHelpWidth).size(), kHelpTextRows);
  }
  // The page's hint under the picture, by the game's program name.
  EXPECT_EQ(answer_text("series_spot").rfind("Les numéros des deux séries tapés ensemble", 0), 0u)
      << answer_text("series_spot");
  EXPECT_EQ(answer_text("MENU.EXE"), "");
  EXPECT_EQ(wrap_text("un deux trois quatre", 9), (std::vector<std::string>{"un deux", "trois", "quatre"}));
  EXPECT_EQ(wrap_text("é é é", 3), (std::vector<std::string>{"é é", "é"}));
  EXPECT_EQ(wrap_text("et Entrée ; Échap", 10), (std::vector<std::string>{"et", "Entrée ;", "Échap"}));
}

TEST(SuiteMenu, AReplayThatRunsOutInAGameEndsThereOnce) {
  const auto run = replay(play_suite, kMenuUp + "type \"7\"\nuntil \"REGLE DU JEU\"\n", with_words());
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_NE(run.row(1).find("REGLE DU JEU"), std::string::npos)
      << run.screen;  // the game's last screen, not the menu's
  EXPECT_EQ(count_lines(run.log, " stop\n"), 1) << run.log;
  EXPECT_EQ(count_lines(run.log, " exit "), 0) << run.log;
}

TEST(SuiteMenu, AFailedCheckInAGameFailsTheReplay) {
  const auto run =
      replay(play_suite, kMenuUp + "type \"7\"\nuntil \"REGLE DU JEU\"\nexpect 1 1 \"NOT THERE\"\n", with_words());
  EXPECT_EQ(run.status, 90);
  EXPECT_NE(run.errors.find("replay: line 4:"), std::string::npos) << run.errors;
}

TEST(SuiteMenu, ClosingTheWindowInAGameEndsTheSuite) {
  HeadlessBackend backend(parse_key_script(kMenuUp + "type \"1\"\nwait 1000\n"), 0, {}, std::cerr);
  Session session(backend);
  const GameLookup closing = [](std::string_view name) -> GameEntry {
    if (name != "char_spot") return {};
    return [](Console&) -> int { throw SessionEnded{SessionEnded::Why::window_closed}; };
  };
  EXPECT_THROW(run_game(session, [&](Console& c) { return play_menu(c, closing); }), SessionEnded);
}

// The page types F5 for a new word list once the menu shows: never into
// ESC's question, which any key but O answers.
TEST(SuiteMenu, TheMenuIsShownWhenItWaitsForAChoice) {
  const std::string asked = kMenuUp + "key ESC\nuntil 17 3 \"QUITTER ALIR ? (O/N)\"\n";
  const std::vector<std::pair<std::string, bool>> table{
      {kMenuUp, true},
      {asked, false},
      {asked + "type \"N\"\nwait 50\n", true},
      {kMenuUp + "type \"7\"\nuntil \"REGLE DU JEU\"\n", false},
  };
  for (const auto& [script, shown] : table) {
    const ReplayResult run =
        run_replay([](Console& con) { return play_menu(con, built_game); }, parse_key_script(script), ReplayOptions{});
    EXPECT_EQ(menu_shown(run.screen), shown) << script;
  }
}

// The page changes the word list while the menu waits, and sends F5.
TEST(SuiteMenu, F5DrawsTheMenuAgainWithTheListInUse) {
  int drawings = 0;
  const ListLine line = [&drawings] { return "LISTE " + std::to_string(++drawings); };
  const auto run = replay(
      [&line](Console& con) {
        return play_menu(
            con, [](std::string_view) { return GameEntry{}; }, {}, nullptr, line);
      },
      kMenuUp + "key DOWN\nexpect 16 3 \"LISTE 1 \"\nkey F5\nwait 50\nexpect 16 3 \"LISTE 2 \"\nexpect " +
          marker_row(1) + "\n" + kQuitSuite);
  EXPECT_EQ(run.status, 0) << run.errors << run.screen;
}

}  // namespace
}  // namespace alir
