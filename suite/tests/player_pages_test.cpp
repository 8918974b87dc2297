// Who plays and their results, on the menu, with a book kept in memory: the
// first start asks for a name, the player line, the list of players, the
// results page, and the sessions the games' reports make.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console/backend/main_access.h"
#include "journal/recording_book.h"
#include "suite/menu.h"
#include "suite/results_page.h"
#include "suite/suite_games.h"
#include "tests/support/replay_harness.h"

namespace alir {
namespace {

using testing::replay;

class MemoryBook final : public RecordingBook {
 public:
  MemoryBook() : RecordingBook([](VirtualMs at) { return "2026-01-05 10:00:" + std::to_string(at / 1000 % 60); }) {}

  std::optional<std::string> chosen;
  std::vector<std::string> known;
  std::vector<JournalEntry> kept;
  std::string failing;  // the problem of every write

  std::optional<std::string> player() override { return chosen; }
  std::vector<std::string> players() override { return known; }
  void choose(const std::string& name) override {
    chosen = name;
    if (name == kGuest) return;
    std::erase(known, name);
    known.insert(known.begin(), name);
  }
  std::vector<JournalEntry> sessions(std::string_view game, int count) override {
    std::vector<JournalEntry> out;
    for (auto it = kept.rbegin(); it != kept.rend() && static_cast<int>(out.size()) < count; ++it) {
      if (it->game == game && it->player == chosen) out.push_back(*it);
    }
    return out;
  }
  std::string problem() override { return failing; }

 private:
  void keep(const JournalEntry& entry) override { kept.push_back(entry); }
};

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

constexpr std::string_view kMenuUp = "until 23 3 \">> ESC POUR QUITTER\"\n";

TEST(PlayerPages, TheFirstStartAsksForAName) {
  MemoryBook book;
  const auto run =
      play(book, "until \"TAPE TON PRENOM\"\ntype \"l1-a\\b\\b\\bea\"\nwait 200\nexpect 9 5 \"LEA_\"\nkey ENTER\n" +
                     std::string(kMenuUp) + "expect 19 3 \"JOUEUR : LEA\"\nkey ESC\nuntil exit\n");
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
                            std::string(kMenuUp) + "expect 19 3 \"JOUEUR : JEROME\"\n");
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
                                    "_\"\nkey ENTER\n" + std::string(kMenuUp));
    EXPECT_EQ(run.status, 0) << typed << ": " << run.errors;
    EXPECT_EQ(book.chosen, name) << typed;
  }
}

TEST(PlayerPages, EnterAloneIsTheGuestAndEscEndsTheSuite) {
  MemoryBook guest;
  const auto run = play(
      guest, "until \"TAPE TON PRENOM\"\nkey ENTER\n" + std::string(kMenuUp) + "expect 19 3 \"JOUEUR : INVITE\"\n");
  EXPECT_EQ(guest.chosen, kGuest);
  EXPECT_TRUE(guest.known.empty());

  MemoryBook left;
  const auto esc = play(left, "until \"TAPE TON PRENOM\"\nkey ESC\nuntil exit\n");
  EXPECT_EQ(esc.status, 0) << esc.errors;
  EXPECT_EQ(left.chosen, std::nullopt);
}

TEST(PlayerPages, AKnownPlayerIsChosenByDigitOrArrows) {
  MemoryBook book;
  book.chosen = "LEA";
  book.known = {"LEA", "TOM", "ANNE"};
  const auto run = play(book, std::string(kMenuUp) + "type \"j\"\nuntil \"QUI JOUE\"\nexpect 3 3 \"> 1  LEA\"\n" +
                                  "expect 5 5 \"3  ANNE\"\ntype \"3\"\n" + std::string(kMenuUp) +
                                  "expect 19 3 \"JOUEUR : ANNE\"\ntype \"J\"\nuntil \"QUI JOUE\"\n"
                                  "key DOWN ENTER\n" +
                                  std::string(kMenuUp) + "expect 19 3 \"JOUEUR : LEA\"\n" +
                                  "type \"j\"\nuntil \"QUI JOUE\"\ntype \"n\"\nuntil \"TAPE TON PRENOM\"\nkey ESC\n"
                                  "until \"QUI JOUE\"\ntype \"i\"\n" +
                                  std::string(kMenuUp) + "expect 19 3 \"JOUEUR : INVITE\"\n");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(book.known, (std::vector<std::string>{"LEA", "ANNE", "TOM"}));
}

// More players than the page holds: the arrows scroll it; past the ninth
// the players have no digit.
TEST(PlayerPages, TheListScrollsToTheSelectedPlayer) {
  MemoryBook book;
  book.chosen = "P1";
  for (int i = 1; i <= 15; ++i) book.known.push_back("P" + std::to_string(i));
  const auto run = play(book, std::string(kMenuUp) +
                                  "type \"j\"\nuntil \"QUI JOUE\"\nexpect 3 3 \"> 1  P1\"\nkey UP\nwait 100\n"
                                  "expect 14 3 \">    P15\"\nexpect 3 5 \"4  P4\"\nkey ENTER\n" +
                                  std::string(kMenuUp) + "expect 19 3 \"JOUEUR : P15\"\n");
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
  const auto run = play(book, std::string(kMenuUp) + word_grid + std::string(kMenuUp) +
                                  "type \"r\"\nuntil \" RESULTATS : LEA \"\nexpect 15 3 \"6    3     1\"\n"
                                  "expect 5 3 \"1    PAS ENCORE JOUE\"\ntype \"6\"\nuntil \"DATE\"\n"
                                  "expect 5 2 \"05/01 10:00    3    1/2     1 ESC\"\nkey SPACE\n"
                                  "until \" RESULTATS : LEA \"\nkey ESC\n" +
                                  std::string(kMenuUp) + "type \"j\"\nuntil \"QUI JOUE\"\ntype \"i\"\n" +
                                  std::string(kMenuUp) + word_grid + std::string(kMenuUp) +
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
      play(book, std::string(kMenuUp) + "type \"7\"\nuntil \"REGLE DU JEU\"\nkey ESC\n" + std::string(kMenuUp) +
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

TEST(PlayerPages, BarHeights) {
  const std::vector<std::tuple<std::vector<int>, std::vector<int>>> table{
      {{0, 5, 10}, {1, 7, 14}}, {{-10, 0, 10}, {1, 7, 14}},  // negative scores of the exercises
      {{3, 3}, {14, 14}},       {{0, 0}, {1, 1}},           {{}, {}},
  };
  for (const auto& [values, heights] : table) EXPECT_EQ(bar_heights(values, 14), heights);
}

}  // namespace
}  // namespace alir
