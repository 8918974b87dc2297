// The suite with classes, replayed in-process: "QUELLE CLASSE ?", "QUI
// JOUE ?" and the class mode of the menu, with rolls made for the test.
#include "suite/class_suite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "classroom/signs.h"
#include "console/backend/key_script.h"
#include "console/backend/main_access.h"
#include "console/backend/replay.h"
#include "suite/sign_pictures.h"
#include "suite/suite_games.h"
#include "suite/tests/memory_book.h"
#include "suite/tests/menu_scripts.h"
#include "tests/support/replay_harness.h"

namespace alir {
namespace {

using testing::kMenuUp;
using testing::kQuitSuite;
using testing::MemoryBook;

// The column matters: both pages have their prompt on row 24, but only this one has TON at column
// 3, so the scripts can tell it from kClassesUp.
const std::string kWhoUp = "until 24 3 \"TON NUMERO, OU FLECHES, PUIS ENTREE\"\n";
const std::string kClassesUp = "until 24 3 \"NUMERO, OU FLECHES, PUIS ENTREE\"\n";
const std::string kClassMenuUp = "until 23 3 \">> ESC QUAND TU AS FINI\"\n";

// Holds the cases the tests need: accents, a name with a full stop whose second form has none, and
// a child without a sign.
ClassRoll small_class() {
  return {{"CP de Mme Martin", "0123456789abcdef0123456789abcdef"},
          {{"Léa", "LEA", "chat"}, {"Tom", "TOM", "fusee"}, {"Jérôme", "JEROME", ""}, {"Lucas B.", "LUCAS B", "velo"}}};
}

// 25 children are more than the 20 of a page, so this roll has a second page and two-digit
// numbers. The remainder goes round the signs, however many there are.
ClassRoll big_class() {
  ClassRoll roll{{"CE1 de M. Blanc", "fedcba9876543210fedcba9876543210"}, {}};
  for (int i = 1; i <= 25; ++i) {
    roll.pupils.push_back({"Enfant " + std::to_string(i), "ENFANT " + std::to_string(i),
                           std::string(kSigns[static_cast<std::size_t>(i) % kSigns.size()])});
  }
  return roll;
}

// Only game 1, which waits for a key and ends.
GameEntry one_game(std::string_view name) {
  // An empty entry is how a lookup says that the game is not in the build.
  if (name != "char_spot") return {};
  return [](Console& console) -> int {
    console.write_line("GAME");
    console.wait_key();
    console.end_program();
  };
}

// What a run leaves: the choices the book received and the classes reported, beside the screen,
// log and status of the replay.
struct ClassRun {
  MemoryBook book;
  std::vector<std::string> classes_chosen;
  testing::Replay run;
};

ClassRun play_classes(const std::vector<ClassRoll>& classes, const std::string& script,
                      const GameLookup& games = one_game, const ClassOverviewOf& overview_of = {}) {
  ClassRun out;
  testing::ReplaySetup setup;
  // With the same word in each record, a script can type CHAT whichever word the game draws.
  setup.motlst = testing::same_word_records("CHAT");
  out.run = testing::replay(
      [&](Console& console) {
        // The book is given twice: here to hear the session's reports, below as the book of the
        // menu.
        MainAccess::session(console).set_report_listener(&out.book);
        MenuParts parts;
        parts.games = games;
        parts.book = &out.book;
        return play_class_suite(
            console, classes, parts, [&](std::size_t k) { out.classes_chosen.push_back(classes[k].identity.name); },
            overview_of);
      },
      script, setup);
  return out;
}

// The screen a key script leaves, pixels and all.
Screen screen_after(const std::vector<ClassRoll>& classes, const std::string& script) {
  std::ostringstream errors;
  ReplayOptions options;
  options.errors = &errors;
  return run_replay(
             [&classes](Console& console) {
               MenuParts parts;
               parts.games = one_game;
               return play_class_suite(console, classes, parts);
             },
             parse_key_script(script), options)
      .screen;
}

// Looks for the mark ">" on all 25 rows, so it suits only the pages of choice: the menu's own ">>
// ESC" would count as a mark.
bool nothing_chosen(const testing::Replay& run) {
  for (int row = 1; row <= 25; ++row) {
    if (run.row(row).find('>') != std::string::npos) return false;
  }
  return true;
}

TEST(ClassSuite, QuiJoueShowsTheNamesInTwoColumnsWithTheirSignsAndNothingChosen) {
  // Ten children to a column, two rows each: number n of the first column stands on row 3 + 2 * (n
  // - 1), so 10 is on row 21 and 11 starts the second column on row 3.
  const auto first = play_classes({big_class()}, kWhoUp +
                                                     "expect 3 6 \" 1 Enfant 1\"\nexpect 21 6 \"10 Enfant 10\"\n"
                                                     "expect 3 25 \"11 Enfant 11\"\nexpect 21 25 \"20 Enfant 20\"\n"
                                                     "expect 23 6 \" 0 INVITE\"\nexpect 23 30 \"PAGE 1/2\"\n");
  EXPECT_EQ(first.run.status, 0) << first.run.errors << first.run.screen;
  EXPECT_TRUE(nothing_chosen(first.run)) << first.run.screen;
  EXPECT_EQ(first.book.chosen, std::nullopt);
  // A number on the next page shows that page.
  const auto next = play_classes({big_class()}, kWhoUp +
                                                    "type \"23\"\nwait 50\nexpect 7 2 \">\"\n"
                                                    "expect 7 6 \"23 Enfant 23\"\nexpect 23 30 \"PAGE 2/2\"\n");
  EXPECT_EQ(next.run.status, 0) << next.run.errors << next.run.screen;
  // On page 2, row 13 would be the sixth place, number 26. It must be blank, with nothing left
  // over from page 1.
  EXPECT_EQ(next.run.row(13).find("Enfant"), std::string::npos) << next.run.screen;

  // Each child's sign beside the number, none where the roster gives none.
  const ClassRoll roll = small_class();
  const Screen screen = screen_after({roll}, kWhoUp);
  for (std::size_t i = 0; i < roll.pupils.size(); ++i) {
    SCOPED_TRACE(roll.pupils[i].written);
    const std::string_view picture = sign_picture(roll.pupils[i].sign);
    // Child i stands on text row 3 + 2i, whose top pixel is 8 * (2 + 2i) = 16 + 16i. The sign
    // starts at pixel 16, text column 3.
    const int top = 16 + 16 * static_cast<int>(i);
    std::string drawn;
    for (int y = 0; y < kSignPixels; ++y) {
      // Pixel values 0 to 3 pick the letters that sign_picture uses, so the two can be compared as
      // text.
      for (int x = 0; x < kSignPixels; ++x) drawn += ".cmw"[screen.pixel(16 + x, top + y)];
    }
    // For a child without a sign, 16 * 16 = 256 background pixels.
    EXPECT_EQ(drawn, picture.empty() ? std::string(256, '.') : std::string(picture));
  }
}

TEST(ClassSuite, AChildIsChosenByNumberOrArrowsAndEnter) {
  struct Case {
    const char* name;
    ClassRoll roll;
    std::string keys;
    // The name the book must receive, while shown is the name as the menu writes it.
    std::string player;
    std::string shown;
  };
  // The digits follow NumberedChoice: 14 is no entry of the small class, so the 4 counts alone and
  // gives Lucas B., and 99 leaves nothing chosen for Enter to take. On a French keyboard the 3 of
  // the top row types a double quote without Shift. The guest stands last in the order, after the
  // children, so up from nothing reaches INVITE and up again the last child.
  const std::vector<Case> cases{
      {"a digit", small_class(), "type \"2\\r\"", "TOM", "Tom"},
      {"two digits", big_class(), "type \"12\\r\"", "ENFANT 12", "Enfant 12"},
      {"a French keyboard's top row", small_class(), "type \"\\\"\\r\"", "JEROME", "Jérôme"},
      {"a digit that makes no number with the one before", small_class(), "type \"14\\r\"", "LUCAS B", "Lucas B."},
      {"backspace forgets the digits", big_class(), "type \"1\"\nkey BS\ntype \"3\\r\"", "ENFANT 3", "Enfant 3"},
      {"the guest", small_class(), "type \"0\\r\"", std::string(kGuest), "INVITE"},
      {"down from nothing is the first", small_class(), "key DOWN DOWN ENTER", "TOM", "Tom"},
      {"up from nothing is the guest", small_class(), "key UP ENTER", std::string(kGuest), "INVITE"},
      {"up from the guest is the last child", small_class(), "key UP UP ENTER", "LUCAS B", "Lucas B."},
      {"right is the other column", big_class(), "key DOWN RIGHT ENTER", "ENFANT 11", "Enfant 11"},
      {"Enter without a choice does nothing", small_class(), "key ENTER\nwait 50\ntype \"99\\r1\\r\"", "LEA", "Léa"},
      {"arrows after digits", big_class(), "type \"2\"\nkey DOWN\ntype \"\\r\"", "ENFANT 3", "Enfant 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The menu's text is checked inside the script and the name in the book after it, since the
    // screen alone would not show what was recorded.
    const auto run =
        play_classes({c.roll}, kWhoUp + c.keys + "\n" + kClassMenuUp + "expect 19 3 \"JOUEUR : " + c.shown +
                                   "\"\nexpect 20 3 \"J : QUI JOUE ?\"\n");
    EXPECT_EQ(run.run.status, 0) << run.run.errors << run.run.screen;
    EXPECT_EQ(run.book.chosen, c.player);
  }
}

// In a class, leaving the menu comes back to "QUI JOUE ?" with nothing
// chosen, never to the end of the suite.
TEST(ClassSuite, LeavingTheMenuBringsBackQuiJoue) {
  struct Case {
    const char* name;
    std::string keys;
  };
  // The waits stop one second short of ten minutes and check that the page is still up; the until
  // of kWhoUp, added to each case below, then sees it leave. In the third case the arrow at five
  // minutes starts the count again: 899 seconds pass in all, but only 599 since the last key. On a
  // game's results the time runs out two pages deep, so this also covers the way back through
  // detail and results_page.
  const std::vector<Case> cases{
      {"ESC's question answered O", "key ESC\nuntil 17 3 \"TU AS FINI ? (O/N)\"\ntype \"o\"\n"},
      {"J", "type \"j\"\n"},
      {"ten minutes without a key", "wait 300000\nkey DOWN\nwait 599000\nexpect 23 3 \">> ESC QUAND TU AS FINI\"\n"},
      {"ten minutes on ESC's question", "key ESC\nuntil 17 3 \"TU AS FINI\"\nwait 599000\nexpect 17 3 \"TU AS\"\n"},
      {"ten minutes on a game's help", "key F1\nuntil 23 3 \">> UNE TOUCHE\"\nwait 599000\nexpect 1 3 \" AIDE\"\n"},
      {"ten minutes on the results", "type \"r\"\nuntil \" RESULTATS : LEA \"\nwait 599000\nexpect 24 3 \"CHIFFRE\"\n"},
      {"ten minutes on a game's results",
       "type \"r\"\nuntil \" RESULTATS : LEA \"\ntype \"2\"\nuntil 24 3 \">> UNE TOUCHE\"\nwait 599000\n"
       "expect 24 3 \">> UNE TOUCHE\"\n"},
      {"after a game",
       "type \"1\"\nuntil \"GAME\"\nkey SPACE\n" + kClassMenuUp + "wait 599000\nexpect 23 3 \">> ESC\"\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto run =
        play_classes({small_class()}, kWhoUp + "type \"1\\r\"\n" + kClassMenuUp + c.keys + kWhoUp + "wait 50\n");
    EXPECT_EQ(run.run.status, 0) << run.run.errors << run.run.screen;
    // Léa was chosen before, so this also shows that the page forgets the last choice.
    EXPECT_TRUE(nothing_chosen(run.run)) << run.run.screen;
    EXPECT_TRUE(run.run.log.ends_with(" stop\n")) << run.run.log;  // the script ran out, the suite never ended
  }
  // Any other answer stays on the menu, for the same child.
  const auto stays = play_classes({small_class()}, kWhoUp + "type \"1\\r\"\n" + kClassMenuUp +
                                                       "key ESC\nuntil 17 3 \"TU AS FINI\"\ntype \"n\"\nwait 50\n" +
                                                       "expect 23 3 \">> ESC QUAND TU AS FINI\"\n"
                                                       "expect 19 3 \"JOUEUR : Léa\"\n");
  EXPECT_EQ(stays.run.status, 0) << stays.run.errors << stays.run.screen;
}

// Each child's session is kept under their own name, one child after the
// other on the same run; the guest's is not kept.
TEST(ClassSuite, EachChildsGameIsKeptForThem) {
  // The other tests make do with one_game; this one needs a real game that reports its session.
  if (!built_game("word_grid")) GTEST_SKIP() << "word_grid is not in this build";
  // One whole game from the menu and back: game 6, level 3, one word typed, then ESC. The last
  // wait lets the quiet time after a game pass before the script types its next keys on the menu.
  const std::string word_grid =
      "type \"6\"\nuntil \"POUR CONTINUER\"\nkey SPACE\nuntil \"niveau\"\ntype \"3\\r\"\nuntil 22 3 \"2 \" 30000\n"
      "type \"CHAT\\r\"\nwait 1600\nkey SPACE\nwait 100\nkey SPACE\nwait 500\nkey ESC\n" +
      kClassMenuUp + "wait " + std::to_string(kQuietAfterGameMs) + "\n";
  const std::string done = "key ESC\nuntil 17 3 \"TU AS FINI\"\ntype \"o\"\n" + kWhoUp;
  // Three turns: Léa leaves by ESC and O, Tom by J, so both ways out are tried between children,
  // and the guest plays last.
  const auto run =
      play_classes({small_class()},
                   kWhoUp + "type \"1\\r\"\n" + kClassMenuUp + word_grid + done + "type \"2\\r\"\n" + kClassMenuUp +
                       word_grid + "type \"j\"\n" + kWhoUp + "type \"0\\r\"\n" + kClassMenuUp + word_grid,
                   built_game);
  EXPECT_EQ(run.run.status, 0) << run.run.errors << run.run.screen;
  // ASSERT, not EXPECT: the lines below index the list and must not run when it is shorter. Three
  // games were played, and two are kept.
  ASSERT_EQ(run.book.kept.size(), 2u);
  EXPECT_EQ(run.book.kept[0].player, "LEA");
  EXPECT_EQ(run.book.kept[1].player, "TOM");
  EXPECT_EQ(run.book.kept[1].game, "word_grid");
}

TEST(ClassSuite, TwoClassesAreChosenFirstAndEscGoesBackToThem) {
  ClassRoll other{{"CE2 des Tilleuls", "00000000000000000000000000000002"}, {{"Zoé", "ZOE", "lune"}}};
  // The second class is chosen first, then ESC goes back and DOWN from nothing marks the first.
  // The expect-not checks that no class is marked when the page opens.
  const auto run = play_classes(
      {small_class(), other}, kClassesUp +
                                  "expect 1 8 \" A L I R : QUELLE CLASSE ? \"\nexpect 3 6 \" 1 CP de Mme Martin\"\n"
                                  "expect 5 6 \" 2 CE2 des Tilleuls\"\nexpect-not 3 2 \">\"\ntype \"2\\r\"\n" +
                                  kWhoUp + "expect 3 9 \"Zoé\"\nkey ESC\n" + kClassesUp + "key DOWN ENTER\n" + kWhoUp +
                                  "expect 3 9 \"Léa\"\ntype \"1\\r\"\n" + kClassMenuUp + "type \"j\"\n" + kWhoUp +
                                  "expect 3 9 \"Léa\"\n");
  EXPECT_EQ(run.run.status, 0) << run.run.errors << run.run.screen;
  // Two reports, not three: J on the menu goes back to the children of the same class without
  // choosing the class again.
  EXPECT_EQ(run.classes_chosen, (std::vector<std::string>{"CE2 des Tilleuls", "CP de Mme Martin"}));
  // With one class there is nothing to go back to.
  const auto one =
      play_classes({small_class()}, kWhoUp + "key ESC\nwait 50\n" + kWhoUp + "type \"2\\r\"\n" + kClassMenuUp);
  EXPECT_EQ(one.run.status, 0) << one.run.errors << one.run.screen;
  // A class on its own is reported as chosen although no one was asked.
  EXPECT_EQ(one.classes_chosen, std::vector<std::string>{"CP de Mme Martin"});
}

// F10 opens the teacher's page from "QUI JOUE ?" and "QUELLE CLASSE ?",
// never from the children's menu; Q there ends the suite.
TEST(ClassSuite, OnlyTheTeachersPageEndsTheSuite) {
  const std::string teacher = "until 1 8 \" A L I R : ENSEIGNANT \"\n";
  // The 2 is typed but not entered before F10, so Tom is only marked. No overview_of is given
  // here, hence the plain page with the class's name on it.
  const auto back = play_classes({small_class()}, kWhoUp + "type \"2\"\nkey F10\n" + teacher +
                                                      "expect 3 3 \"CP de Mme Martin\"\nkey ESC\n" + kWhoUp +
                                                      "key F10\n" + teacher + "type \"q\"\nuntil exit\n");
  EXPECT_EQ(back.run.status, 0) << back.run.errors << back.run.screen;
  // Neither the mark nor the visit to the teacher's page may have chosen anyone.
  EXPECT_EQ(back.book.chosen, std::nullopt);

  // F10 and then q must both leave the children's menu standing; the stop in the log shows that
  // the script ran out before the suite ended.
  const auto menu = play_classes({small_class()}, kWhoUp + "type \"1\\r\"\n" + kClassMenuUp + "key F10\nwait 50\n" +
                                                      kClassMenuUp + "type \"q\"\nwait 50\n" + kClassMenuUp);
  EXPECT_EQ(menu.run.status, 0) << menu.run.errors << menu.run.screen;
  EXPECT_TRUE(menu.run.log.ends_with(" stop\n")) << menu.run.log;

  // Before a class is chosen the page has no identity to show, and Q must work all the same.
  const auto classes =
      play_classes({small_class(), big_class()}, kClassesUp + "key F10\n" + teacher + "type \"Q\"\nuntil exit\n");
  EXPECT_EQ(classes.run.status, 0) << classes.run.errors << classes.run.screen;

  // With the class's results, the page is the class view of the class chosen.
  std::vector<std::size_t> asked;
  // Notes the place it is asked for. CP de Mme Martin is put second below, so a right answer is 1
  // and cannot be mistaken for a default of 0.
  const ClassOverviewOf overview_of = [&asked](std::size_t k) {
    asked.push_back(k);
    return class_overview(small_class().pupils, {}, {"2027-01-04 10:00:00", "", ""});
  };
  const std::string view = "until 1 3 \"CP DE MME MARTIN : LA CLASSE\"\n";
  const auto shown = play_classes({big_class(), small_class()},
                                  kClassesUp + "type \"2\\r\"\n" + kWhoUp + "key F10\n" + view + "key ESC\n" + kWhoUp +
                                      "key F10\n" + view + "type \"q\"\nuntil exit\n",
                                  one_game, overview_of);
  EXPECT_EQ(shown.run.status, 0) << shown.run.errors << shown.run.screen;
  // F10 is pressed twice, so two calls are due, both for the class chosen.
  EXPECT_EQ(asked, (std::vector<std::size_t>{1, 1}));  // made afresh each time it opens
}

// What a tap types, as text: Backspace \b, Enter \r, ? for an extended key.
std::string typed(const menu_screen::TapKeys& keys) {
  std::string out;
  for (const KeyStroke key : keys) out += key.extended() ? '?' : static_cast<char>(key.code);
  return out;
}

// As a key script's type command.
std::string type_line(const std::string& text) {
  std::string escaped;
  for (const char c : text) escaped += c == '\b' ? "\\b" : c == '\r' ? "\\r" : std::string(1, c);
  return "type \"" + escaped + "\"\n";
}

// With at_once the tap chooses in one go; without it, a first tap only marks the entry.
std::string tapped(const Screen& screen, int row, int col, bool at_once = true) {
  return typed(menu_keys_at(screen, {row, col, at_once}));
}

TEST(ClassSuite, ATapChoosesTheEntryUnderIt) {
  const Screen who = screen_after({big_class()}, kWhoUp);
  // An entry answers on both its rows and across its column: (3, 5) and (4, 12) are both number 1,
  // and (22, 39) is 20. The Backspace in front drops digits typed earlier, and Enter is left out
  // when the tap is not at once. The title, the row under it, the page number and the prompt type
  // nothing.
  const std::vector<std::tuple<int, int, bool, std::string>> taps{
      {3, 5, true, "\b1\r"},   {4, 12, true, "\b1\r"}, {3, 30, true, "\b11\r"}, {22, 39, true, "\b20\r"},
      {21, 2, true, "\b10\r"}, {23, 9, true, "\b0\r"}, {3, 5, false, "\b1"},    {2, 5, true, ""},
      {23, 33, true, ""},      {24, 5, true, ""},      {1, 10, true, ""},
  };
  for (const auto& [row, col, at_once, keys] : taps) {
    EXPECT_EQ(tapped(who, row, col, at_once), keys) << row << " " << col << (at_once ? " at once" : "");
  }
  const Screen classes = screen_after({small_class(), big_class()}, kClassesUp);
  // The classes stand in one column, so column 30 still belongs to the second class. Row 7 would
  // be a third, and there is none.
  EXPECT_EQ(tapped(classes, 5, 30), "\b2\r");
  EXPECT_EQ(tapped(classes, 7, 30), "");
  // The class's menu: its player line and ESC, and any tap says no to ESC's question.
  const std::string menu = kWhoUp + "type \"1\\r\"\n" + kClassMenuUp;
  const Screen class_menu = screen_after({small_class()}, menu);
  EXPECT_EQ(tapped(class_menu, 20, 3), "J");
  EXPECT_EQ(tapped(class_menu, 23, 3), "\x1b");
  // The blank is an answer other than O, so a stray tap cannot end the child's turn.
  EXPECT_EQ(tapped(screen_after({small_class()}, menu + "key ESC\nuntil 17 3 \"TU AS FINI\"\n"), 5, 5), " ");
  // The list of players of the menu without a class keeps its own taps.
  std::ostringstream errors;
  ReplayOptions options;
  options.errors = &errors;
  MemoryBook book;
  // The list opens on the current player, Léa on row 3, so Tom on row 4 is one arrow away. Without
  // known names, J would ask for a name instead of showing a list.
  book.chosen = "LEA";
  book.known = {"LEA", "TOM"};
  const Screen players = run_replay([&book](Console& c) { return play_menu(c, one_game, {}, &book); },
                                    parse_key_script(kMenuUp + "type \"j\"\nuntil \"QUI JOUE\"\n"), options)
                             .screen;
  EXPECT_EQ(tapped(players, 4, 5, false), "?");  // the arrow down to TOM

  // A first tap marks the entry whatever was typed before, a second chooses it.
  const std::string before = kWhoUp + "type \"2\"\nwait 50\n";
  const std::string first = tapped(screen_after({big_class()}, before), 5, 30, false);
  EXPECT_EQ(first, "\b12");
  // The first tap is played before the second is read, because it is the mark on the screen that
  // adds the Enter.
  const std::string second = tapped(screen_after({big_class()}, before + type_line(first) + "wait 50\n"), 5, 30, false);
  EXPECT_EQ(second, "\b12\r");
  // Played through as keys, the two taps must choose the child they were aimed at.
  const auto run = play_classes({big_class()}, before + type_line(first) + type_line(second) + kClassMenuUp);
  EXPECT_EQ(run.run.status, 0) << run.run.errors;
  EXPECT_EQ(run.book.chosen, "ENFANT 12");
}

// Without a class the menu is as it was: it asks for a name, never leaves
// by itself, and ESC's question ends the suite.
TEST(ClassSuite, WithoutAClassTheMenuIsTheSuitesOwn) {
  // 700 seconds is well past the ten minutes that end a child's turn in a class, and the menu must
  // still be up.
  const auto run = play_classes({}, "until \"TAPE TON PRENOM\"\nkey ENTER\n" + kMenuUp +
                                        "wait 700000\nexpect 23 3 \">> ESC POUR QUITTER\"\n" + kQuitSuite);
  EXPECT_EQ(run.run.status, 0) << run.run.errors << run.run.screen;
  EXPECT_EQ(run.classes_chosen, std::vector<std::string>{});
}

}  // namespace
}  // namespace alir
