// Who plays and their results, on the menu, with a book kept in memory: the
// first start asks for a name, the player line, the list of players, the
// results page, and the sessions the games' reports make.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "console/backend/key_script.h"
#include "console/backend/main_access.h"
#include "console/backend/replay.h"
#include "journal/game_scores.h"
#include "journal/player_name.h"
#include "suite/menu.h"
#include "suite/results_page.h"
#include "suite/suite_games.h"
#include "suite/tests/memory_book.h"
#include "suite/tests/menu_scripts.h"
#include "tests/support/replay_harness.h"

namespace alir {
namespace {

using testing::kMenuBack;
using testing::kMenuUp;
using testing::kQuitSuite;
using testing::MemoryBook;
using testing::replay;

testing::Replay play(MemoryBook& book, const std::string& script, const Unkept& unkept = {}) {
  testing::ReplaySetup setup;
  setup.motlst = testing::same_word_records("CHAT");
  return replay(
      [&book, &unkept](Console& console) {
        MainAccess::session(console).set_report_listener(&book);
        return play_menu(console, built_game, {}, &book, {}, {}, unkept);
      },
      script, setup);
}

TEST(PlayerPages, TheFirstStartAsksForAName) {
  MemoryBook book;
  const auto run =
      play(book, "until \"TAPE TON PRENOM\"\ntype \"l1-a\\b\\b\\bea\"\nwait 200\nexpect 9 5 \"LEA_\"\nkey ENTER\n" +
                     kMenuUp + "expect 19 3 \"JOUEUR : LEA\"\n" + kQuitSuite);
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(book.chosen, "LEA");
  EXPECT_EQ(book.known, std::vector<std::string>{"LEA"});
}

// A French keyboard's accents: the name keeps its plain capitals.
TEST(PlayerPages, AnAccentedNameIsKeptInPlainCapitals) {
  MemoryBook book;
  const auto run = play(book,
                        "until \"TAPE TON PRENOM\"\ntype \"Jérôme\"\nwait 200\nexpect 9 5 \"JEROME_\"\n"
                        "key ENTER\n" +
                            kMenuUp + "expect 19 3 \"JOUEUR : JEROME\"\n");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(book.known, std::vector<std::string>{"JEROME"});
}

// As many letters as --player takes; a blank or hyphen only where a letter
// still fits after it.
TEST(PlayerPages, ATypedNameTakesAsManyLettersAsThePlayerOption) {
  const std::string longest(kNameMax, 'A');
  const std::vector<std::tuple<std::string, std::string>> table{
      {longest + "B", longest},
      {std::string(kNameMax - 1, 'A') + "-B", std::string(kNameMax - 1, 'A') + "B"},
      {"ANNE-MARIE", "ANNE-MARIE"},
  };
  for (const auto& [typed, name] : table) {
    MemoryBook book;
    const auto run = play(book, "until \"TAPE TON PRENOM\"\ntype \"" + typed + "\"\nwait 200\nexpect 9 5 \"" + name +
                                    "_\"\nkey ENTER\n" + kMenuUp);
    EXPECT_EQ(run.status, 0) << typed << ": " << run.errors;
    EXPECT_EQ(book.chosen, name) << typed;
  }
}

// ESC on the first start's question comes to the menu, as the question
// says, choosing no one: the question comes back at the next start.
TEST(PlayerPages, EnterAloneIsTheGuestAndEscGoesBackToTheMenu) {
  MemoryBook guest;
  const auto run =
      play(guest, "until \"TAPE TON PRENOM\"\nkey ENTER\n" + kMenuUp + "expect 19 3 \"JOUEUR : INVITE\"\n");
  EXPECT_EQ(guest.chosen, kGuest);
  EXPECT_TRUE(guest.known.empty());

  MemoryBook left;
  const auto esc = play(left, "until \"TAPE TON PRENOM\"\nexpect 23 3 \">> ESC : RETOUR AU MENU\"\nkey ESC\n" +
                                  kMenuUp + "expect 19 3 \"JOUEUR : INVITE\"\n" + kQuitSuite);
  EXPECT_EQ(esc.status, 0) << esc.errors;
  EXPECT_EQ(left.chosen, std::nullopt);
}

TEST(PlayerPages, AKnownPlayerIsChosenByDigitOrArrows) {
  MemoryBook book;
  book.chosen = "LEA";
  book.known = {"LEA", "TOM", "ANNE"};
  const auto run = play(book, kMenuUp + "type \"j\"\nuntil \"QUI JOUE\"\nexpect 3 3 \"> 1  LEA\"\n" +
                                  "expect 5 5 \"3  ANNE\"\ntype \"3\"\n" + kMenuUp +
                                  "expect 19 3 \"JOUEUR : ANNE\"\ntype \"J\"\nuntil \"QUI JOUE\"\n"
                                  "key DOWN ENTER\n" +
                                  kMenuUp + "expect 19 3 \"JOUEUR : LEA\"\n" +
                                  "type \"j\"\nuntil \"QUI JOUE\"\ntype \"n\"\nuntil \"TAPE TON PRENOM\"\n"
                                  "expect 23 3 \">> ESC : RETOUR A LA LISTE\"\nkey ESC\n"
                                  "until \"QUI JOUE\"\ntype \"i\"\n" +
                                  kMenuUp + "expect 19 3 \"JOUEUR : INVITE\"\n");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(book.known, (std::vector<std::string>{"LEA", "ANNE", "TOM"}));
}

// More players than the page holds: the arrows scroll it; past the ninth
// the players have no digit.
TEST(PlayerPages, TheListScrollsToTheSelectedPlayer) {
  MemoryBook book;
  book.chosen = "P1";
  for (int i = 1; i <= 15; ++i) book.known.push_back("P" + std::to_string(i));
  const auto run = play(book, kMenuUp +
                                  "type \"j\"\nuntil \"QUI JOUE\"\nexpect 3 3 \"> 1  P1\"\nkey UP\nwait 100\n"
                                  "expect 14 3 \">    P15\"\nexpect 3 5 \"4  P4\"\nkey ENTER\n" +
                                  kMenuUp + "expect 19 3 \"JOUEUR : P15\"\n");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(book.chosen, "P15");
}

// Played from the menu: a session of word_grid kept for LEA, and shown on
// her results page; the guest keeps nothing.
TEST(PlayerPages, AGamePlayedIsKeptAndShown) {
  if (!built_game("word_grid")) GTEST_SKIP() << "word_grid is not in this build";
  MemoryBook book;
  book.chosen = "LEA";
  book.known = {"LEA"};
  const std::string word_grid =
      "type \"6\"\nuntil \"POUR CONTINUER\"\nkey SPACE\nuntil \"niveau\"\ntype \"3\\r\"\nuntil 22 3 \"2 \" 30000\n"
      "type \"CHAT\\r\"\nwait 1600\nkey SPACE\nwait 100\nkey SPACE\nwait 500\nkey ESC\n";
  const auto run =
      play(book, kMenuUp + word_grid + kMenuBack +
                     "type \"r\"\nuntil \" RESULTATS : LEA \"\nexpect 15 3 \"6    3     1\"\n"
                     "expect 5 3 \"1    PAS ENCORE JOUE\"\ntype \"6\"\nuntil \"DATE\"\n"
                     "expect 5 2 \"05/01 10:00    3    1/2     1 ESC\"\nkey SPACE\n"
                     "until \" RESULTATS : LEA \"\nkey ESC\n" +
                     kMenuUp + "type \"j\"\nuntil \"QUI JOUE\"\ntype \"i\"\n" + kMenuUp + word_grid + kMenuBack +
                     "type \"r\"\nuntil \" RESULTATS : INVITE \"\n"
                     "expect 5 3 \"POUR UN INVITE, RIEN N'EST GARDE\"\n");
  EXPECT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(book.kept.size(), 1u);
  EXPECT_EQ(book.kept[0].game, "word_grid");
  EXPECT_EQ(book.kept[0].level, 3);
  EXPECT_EQ(book.kept[0].right, 1);
  EXPECT_EQ(book.kept[0].asked, 2);
  EXPECT_EQ(book.kept[0].end, SessionEnd::escape);
}

TEST(PlayerPages, AJournalThatCannotBeWrittenIsSaidOnTheMenu) {
  MemoryBook book;
  book.chosen = "LEA";
  book.failing = "disk full";
  const auto run =
      play(book, kMenuUp + "type \"7\"\nuntil \"REGLE DU JEU\"\nkey ESC\n" + kMenuBack +
                     "expect 17 3 \"LE JOURNAL N'A PU ETRE ECRIT\"\n" + "expect 18 3 \"LA PARTIE N'EST PAS GARDEE\"\n");
  EXPECT_EQ(run.status, 0) << run.errors;
}

// The page's storage emptied by the browser: said on the menu from the
// start, and again after each game.
TEST(PlayerPages, AJournalThatLostItsSessionsIsSaidOnTheMenu) {
  MemoryBook book;
  book.chosen = "LEA";
  const std::string said = "expect 17 3 \"LE NAVIGATEUR A VIDE LE JOURNAL\"\nexpect 18 3 \"LES PARTIES D'AVANT\"\n";
  const auto run = play(book,
                        std::string(kMenuUp) + said + "type \"7\"\nuntil \"REGLE DU JEU\"\nkey ESC\n" +
                            std::string(kMenuUp) + said + "expect 19 3 \"JOUEUR : LEA\"\n",
                        [] { return JournalProblem::emptied; });
  EXPECT_EQ(run.status, 0) << run.errors;
}

// The browser refuses to keep the page's storage for good once it holds
// something (here, a player chosen; its answer comes while the menu runs):
// said from the menu's next drawing on.
TEST(PlayerPages, StorageTheBrowserMayEmptyIsSaidOnceItIsKnown) {
  MemoryBook book;
  book.chosen = "LEA";
  book.known = {"LEA"};
  const auto run = play(book,
                        std::string(kMenuUp) + "expect 17 3 \"" + std::string(35, ' ') +
                            "\"\ntype \"j\"\nuntil \"QUI JOUE\"\ntype \"i\"\n" + std::string(kMenuUp) +
                            "expect 17 3 \"LE NAVIGATEUR PEUT VIDER LE JOURNAL\"\n"
                            "expect 18 3 \"AJOUTEZ LA PAGE A L'ECRAN D'ACCUEIL\"\n",
                        [&book]() -> std::optional<JournalProblem> {
                          if (book.chosen == "LEA") return std::nullopt;
                          return JournalProblem::transient;
                        });
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(book.chosen, "INVITE");
}

JournalEntry scored(std::string game, std::optional<int> level, std::optional<int> score, int asked = 0) {
  JournalEntry e;
  e.player = "LEA";
  e.game = std::move(game);
  e.level = level;
  e.score = score;
  e.asked = asked;
  return e;
}

// A bar is the session's score against the best it could have made.
TEST(ResultsPage, BarHeights) {
  const std::vector<std::tuple<JournalEntry, std::optional<int>>> table{
      {scored("char_spot", 3, 75), 14},       // 25 an exercise, all right at once
      {scored("char_spot", 8, 50), 4},        // 50 of 200
      {scored("char_spot", 1, -5), 1},        // PERTE above GAIN: the foot
      {scored("char_spot", {}, 25), {}},      // no level, no best
      {scored("series_spot", {}, 225), 14},   // nine exercises
      {scored("tangled_words", 2, 150), 7},   // six puzzles of 50
      {scored("word_grid", 4, 1, 2), 7},      // GAIN 1 of 2 questions
      {scored("word_recall", 5, 0, 6), 1},    // no word found
      {scored("word_locate", 3, 0, 0), {}},   // no question asked
      {scored("series_spot", {}, {}), {}},    // left before its results screen
      {scored("word_guess", {}, {}, 3), {}},  // no score shown
      {scored("phrase_rebuild", {}, {}, 4), {}},
  };
  for (const auto& [session, height] : table) {
    EXPECT_EQ(bar_height(session, 14), height) << session.game << " " << session.score.value_or(-999);
  }
}

// The journal's table of what each game scores holds the menu's games.
TEST(ResultsPage, EveryGameOfTheMenuHasItsScores) {
  for (std::size_t k = 0; k < kSuiteSize; ++k) EXPECT_EQ(game_scores()[k].game, suite_games()[k].name) << k;
}

// The pixels of the first `bars` bars of game k's row on the results page,
// top row first: '.' for 0, else the pixel value.
std::string bars_of(const Screen& screen, int k, int bars) {
  const int base = 8 * (5 + 2 * (k - 1)) - 1;
  std::string picture;
  for (int y = base - 13; y <= base; ++y) {
    for (int x = 136; x < 136 + 17 * bars - 3; ++x) {
      const int v = screen.pixel(x, y);
      picture += v == 0 ? '.' : static_cast<char>('0' + v);
    }
    picture += "\n";
  }
  return picture;
}

// One session draws a bar of its own score, the newest in white, the older
// ones in cyan; a session without a score a magenta dash, not a bar.
TEST(ResultsPage, BarsOfOneSessionAndOfNoScore) {
  MemoryBook book;
  book.chosen = "LEA";
  book.known = {"LEA"};
  book.kept = {scored("char_spot", 3, 75), scored("char_spot", 8, 50), scored("char_spot", 1, -5),
               scored("phrase_rebuild", {}, {}, 4), scored("word_grid", 4, 1, 2)};
  std::ostringstream errors;
  ReplayOptions options;
  options.errors = &errors;
  const ReplayResult result =
      run_replay([&book](Console& console) { return play_menu(console, built_game, {}, &book); },
                 parse_key_script(kMenuUp + "type \"r\"\nuntil \" RESULTATS : LEA \"\nexpect 5 3 \"1    1    -5\"\n"
                                            "expect 13 3 \"5    -     -\"\nexpect 15 3 \"6    4     1\"\n"
                                            "expect 24 3 \"CHIFFRE : DETAIL\"\n"),
                 options);
  EXPECT_EQ(result.status, 0) << errors.str();
  EXPECT_EQ(bars_of(result.screen, 1, 3),
            "11111111111111..................................\n"
            "11111111111111..................................\n"
            "11111111111111..................................\n"
            "11111111111111..................................\n"
            "11111111111111..................................\n"
            "11111111111111..................................\n"
            "11111111111111..................................\n"
            "11111111111111..................................\n"
            "11111111111111..................................\n"
            "11111111111111..................................\n"
            "11111111111111...11111111111111.................\n"
            "11111111111111...11111111111111.................\n"
            "11111111111111...11111111111111.................\n"
            "11111111111111...11111111111111...33333333333333\n");
  EXPECT_EQ(bars_of(result.screen, 5, 1),
            "..............\n..............\n..............\n..............\n..............\n"
            "..............\n....222222....\n....222222....\n..............\n..............\n"
            "..............\n..............\n..............\n..............\n");
  EXPECT_EQ(bars_of(result.screen, 6, 1),
            "..............\n..............\n..............\n..............\n..............\n"
            "..............\n..............\n33333333333333\n33333333333333\n33333333333333\n"
            "33333333333333\n33333333333333\n33333333333333\n33333333333333\n");
}

// The guest's page offers nothing it cannot do: no detail, a digit does
// nothing.
TEST(ResultsPage, TheGuestsPageOffersNoDetail) {
  MemoryBook book;
  book.chosen = std::string(kGuest);
  const auto run = play(book, kMenuUp +
                                  "type \"r\"\nuntil \" RESULTATS : INVITE \"\n"
                                  "expect-not 24 3 \"CHIFFRE\"\nexpect 24 3 \">> ESC : RETOUR\"\n"
                                  "type \"6\"\nwait 100\nexpect-not 3 2 \"DATE\"\n"
                                  "expect 5 3 \"POUR UN INVITE, RIEN N'EST GARDE\"\n");
  EXPECT_EQ(run.status, 0) << run.errors << run.screen;
}

}  // namespace
}  // namespace alir
