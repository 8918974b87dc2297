// Replays of word_recall: the drill frame's screens and rules, and the game.
#include "games/word_recall/word_recall.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/replay_harness.h"

namespace alir {
namespace {

using testing::records;
using testing::replay;
using testing::ReplaySetup;
using testing::same_word_records;

// From the start to the first list of a turn, at the given level.
std::string to_level(const std::string& level) {
  // Each until holds the script back until its text is on the screen, so that no key goes to a
  // screen not yet up. Titles, prompt and hint are checked on the way, so a change to one of them
  // fails the tests that start here. Nothing is waited for after the level's Enter, which lets the
  // caller's first line catch the list as it comes up.
  return "until 8 12 \" ORVEL  PRESENTE \"\n"
         "until 12 13 \" A  L  I  R  5 \"\n"
         "key SPACE\n"
         "until 1 8 \"REGLE DU JEU : \"\n"
         "key SPACE\n"
         "until 22 3 \"Quel est votre niveau (DE 1 A 9) ? _\"\n"
         "expect 24 3 \"(NIVEAU 1=FACILE)\"\n"
         "type \"" +
         level + "\\r\"\n";
}

ReplaySetup chat_list() { return ReplaySetup{same_word_records("CHAT")}; }

TEST(WordRecallTest, TitleAndRulesStandAtTheirPlaces) {
  // No key is sent on the title screen: the rules must follow by themselves. ESC on the rules
  // screen then has to end the game with status 0 and switch the screen to text80.
  const auto run = replay(play_word_recall,
                          "until 8 12 \" ORVEL  PRESENTE \"\n"
                          "expect 11 13 \"               \"\n"
                          "expect 12 13 \" A  L  I  R  5 \"\n"
                          "wait 4000\n"
                          "until 1 8 \"REGLE DU JEU : \"\n"
                          "expect 3 2 \"  VOUS DEVEZ VOUS SOUVENIR DES MOTS \"\n"
                          "expect 5 2 \"  D' UNE LISTE  QUI  APPARAIT UN   \"\n"
                          "expect 9 2 \"  RETROUVER CES MOTS EN TEMPS LIMITE.\"\n"
                          "expect 11 2 \"  VOUS GAGNEZ 1 POINT PAR MOT TROUVE.\"\n"
                          "expect 21 2 \"  >> ESC POUR FINIR LE JEU          \"\n"
                          "expect 23 2 \"  POUR CONTINUER, TAPEZ UNE TOUCHE  \"\n"
                          "key ESC\n"
                          "until exit 100\n"
                          "expect mode text80\n",
                          chat_list());
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.log.find("file open"), std::string::npos) << "the level question and the list never came";
  EXPECT_NE(run.log.find("exit 0"), std::string::npos);
}

TEST(WordRecallTest, TheLevelSetsTheListAndAnEntryOutsideTheRangePlaysAsLevelOne) {
  struct Case {
    const char* typed;
    int words;
  };
  // Level n lists n + 1 words: 10 at level 9, 2 at level 1. The last five entries are out of range
  // or no number and must give 2 as well.
  for (const auto& [typed, words] : {Case{"9", 10}, Case{"5", 6}, Case{"1", 2}, Case{"0", 2}, Case{"-3", 2},
                                     Case{"12", 2}, Case{"abc", 2}, Case{"99999", 2}}) {
    // The list starts on row 3, so its last word stands on row 2 + words: row 12 at level 9, with
    // no CHAT on row 13. The total appears without an answer typed, and the 11000 limit leaves
    // time for the long display of level 1.
    const auto run = replay(play_word_recall,
                            to_level(typed) +
                                "until 3 2 \"CHAT\" 100\n"
                                "expect " +
                                std::to_string(2 + words) +
                                " 2 \"CHAT\"\n"
                                "expect-not " +
                                std::to_string(3 + words) +
                                " 2 \"CHAT\"\n"
                                "until 22 34 \"0 /" +
                                std::to_string(words) + "\" 11000\n",
                            chat_list());
    EXPECT_EQ(run.status, 0) << typed << "\n" << run.errors;
  }
}

// The small letters are echoed as typed and still match CHAT. Both words of the list are CHAT, so
// the second entry scores again, for the second copy, and the list must follow 2 /2 within 100,
// without a time-out in between.
TEST(WordRecallTest, RightAnswersScoreAndAllWordsFoundEndTheTurn) {
  // Level 1: two words, so two right answers end the turn and the list comes
  // back in colour 3 for five seconds.
  const auto run = replay(play_word_recall,
                          to_level("1") +
                              "until 22 3 \"1 \" 10000\n"
                              "expect 22 10 \". . . . . . . . . . \"\n"
                              "type \"chat\"\n"
                              "until 22 10 \"c h a t . \" 100\n"
                              "key ENTER\n"
                              "until 24 15 \"Tres Bien ...\" 100\n"
                              "expect 3 20 \"CHAT\"\n"
                              "until 22 34 \"1 /2\" 2000\n"
                              "expect 24 15 \"             \"\n"
                              "type \"CHAT\\r\"\n"
                              "until 22 34 \"2 /2\" 2000\n"
                              "until 3 2 \"CHAT\" 100\n"
                              "screen /dev/null\n",
                          chat_list());
  EXPECT_EQ(run.status, 0) << run.errors;
}

// The limit of 100 on the blank is what shows that the waiting key cut the message; elsewhere the
// same blank is given 2000.
TEST(WordRecallTest, AMessageIsShownEvenWhenAKeyIsAlreadyWaiting) {
  // The key after the Enter ends the message at once, but it was shown.
  const auto run = replay(play_word_recall,
                          to_level("9") +
                              "until 22 3 \"1 \" 2000\n"
                              "type \"CHAT\\rX\"\n"
                              "until 24 15 \"Tres Bien ...\" 500\n"
                              "until 24 15 \"             \" 100\n",
                          chat_list());
  EXPECT_EQ(run.status, 0) << run.errors;
}

// A wrong word leaves the score at 0 and the clock running, so the same turn goes on to 20. Row 12
// holds the tenth word, so CHAT there means the list is back down to its last row.
TEST(WordRecallTest, AWrongAnswerAndTheTimeOut) {
  // Level 9: ten words for one second, then 20 seconds to answer.
  const auto run = replay(play_word_recall,
                          to_level("9") +
                              "until 22 3 \"1 \" 2000\n"
                              "type \"CHIEN\\r\"\n"
                              "until 24 10 \"Non, recommencez ...\" 100\n"
                              "until 24 10 \"                    \" 2000\n"
                              "expect 22 34 \"0 /10\"\n"
                              "until 22 3 \"20 \" 30000\n"
                              "until 24 10 \"Tu n'as plus le temps\" 1100\n"
                              "until 12 2 \"CHAT\" 2000\n",
                          chat_list());
  EXPECT_EQ(run.status, 0) << run.errors;
}

// The window is narrow: no message 990 after the 19 appears, then the message within 30 more, so
// the turn must end between 990 and 1020.
TEST(WordRecallTest, TheTurnTimesOutOneThousandTicksAfterItsLastSecondShows) {
  // The last value shown is the limit, 1000 ticks after the one before; the
  // turn ends as it is shown.
  const auto run = replay(play_word_recall,
                          to_level("9") +
                              "until 22 3 \"19 \" 30000\n"
                              "wait 990\n"
                              "expect-not 24 10 \"Tu n'as\"\n"
                              "until 24 10 \"Tu n'as plus le temps\" 30\n"
                              "expect 22 3 \"20 \"\n",
                          chat_list());
  EXPECT_EQ(run.status, 0) << run.errors;
}

// Backspace on the empty field must leave the dots alone. The eleventh letter, k, shows in the
// tenth cell, column 10 + 2 * 9 = 28, and one Backspace turns that cell into a dot. Nine more
// empty the field, so ten characters were held, not eleven. The Up key arrives as two codes, and
// both take a cell.
TEST(WordRecallTest, TheAnswerFieldRules) {
  const auto run = replay(play_word_recall,
                          to_level("9") +
                              "until 22 3 \"1 \" 2000\n"
                              "key BS\n"
                              "wait 20\n"
                              "expect 22 10 \". . . \"\n"
                              "type \"abcdefghijk\"\n"  // the eleventh is not kept, its echo replaces the tenth
                              "until 22 10 \"a b c d e f g h i k \" 300\n"
                              "key BS\n"
                              "until 22 28 \". \" 30\n"
                              "key BS BS BS BS BS BS BS BS BS\n"
                              "until 22 10 \". . \" 300\n"
                              "key UP\n"  // code 0, a blank cell, then the character of code 72
                              "until 22 10 \"  H \" 100\n",
                          chat_list());
  EXPECT_EQ(run.status, 0) << run.errors;
}

TEST(WordRecallTest, TheListComesBackUnlessThePendingTextIsOneOfItsWords) {
  // Words typed but not confirmed when the time runs out: a word of the list
  // keeps the list hidden and the found words on the screen.
  const auto found_stays = replay(play_word_recall,
                                  to_level("9") +
                                      "until 22 3 \"1 \" 2000\n"
                                      "type \"CHAT\\r\"\n"
                                      "until 3 20 \"CHAT\" 100\n"
                                      "until 24 15 \"             \" 2000\n"  // keys typed during a message are lost
                                      "type \"CHAT\"\n"
                                      "until 24 10 \"Tu n'as plus le temps\" 25000\n"
                                      "until 3 2 \"CHAT\" 1600\n"  // the next turn's list, in colour 1
                                      "expect 22 34 \"1 /10\"\n"
                                      "until 22 34 \"1 /20\" 1100\n"
                                      "expect 3 20 \"CHAT\"\n",
                                  chat_list());
  EXPECT_EQ(found_stays.status, 0) << found_stays.errors;
  // CHA is no word of the list, so the CHAT at 3 2 is now the old list coming back. The total is
  // still 10, and the found word goes within 5100, once the list's five seconds are over.
  const auto list_again = replay(play_word_recall,
                                 to_level("9") +
                                     "until 22 3 \"1 \" 2000\n"
                                     "type \"CHAT\\r\"\n"
                                     "until 3 20 \"CHAT\" 100\n"
                                     "until 24 15 \"             \" 2000\n"
                                     "type \"CHA\"\n"
                                     "until 24 10 \"Tu n'as plus le temps\" 25000\n"
                                     "until 3 2 \"CHAT\" 1600\n"
                                     "expect 22 34 \"1 /10\"\n"
                                     "until 3 20 \"    \" 5100\n",
                                 chat_list());
  EXPECT_EQ(list_again.status, 0) << list_again.errors;
}

TEST(WordRecallTest, ARecordOfTwoWordsAndARecordOfBlanks) {
  // "LA MER" reads as LAMER; a record of blanks is the empty word, which an
  // empty confirmation finds.
  auto list = records({"LA MER"});
  // One record plus 299 makes a full list of 300. The empty Enter is right as soon as one of the
  // two words drawn is a blank record.
  list += same_word_records("", 299);
  const auto run = replay(play_word_recall,
                          to_level("1") +
                              "until 22 3 \"1 \" 10000\nkey ENTER\n"
                              "until 24 15 \"Tres Bien ...\" 100\n",
                          ReplaySetup{list});
  EXPECT_EQ(run.status, 0) << run.errors;
  // All 300 records are alike here, so LAMER must be listed whatever is drawn; the script names no
  // row or column, as its presence is enough.
  const auto lamer = replay(play_word_recall, to_level("9") + "until \"LAMER\" 10000\n",
                            ReplaySetup{records({"LA MER"}) + same_word_records("LA MER", 299)});
  EXPECT_EQ(lamer.status, 0) << lamer.errors;
}

TEST(WordRecallTest, AMissingOrShortWordListStopsWithItsErrorNumber) {
  struct Case {
    std::optional<std::string> motlst;
    int status;
    const char* line;
  };
  // nullopt stands for no MOTLST at all and gives 2. The other two lists exist but are too short,
  // one record or 299 whole ones and a last one of four characters, and both give 100.
  for (const auto& [motlst, status, line] :
       {Case{std::nullopt, 2, "Runtime error 002 at "}, Case{records({"CHAT"}), 100, "Runtime error 100 at "},
        Case{same_word_records("CHAT", 299) + "CHAT", 100, "Runtime error 100 at "}}) {
    ReplaySetup setup;
    setup.motlst = motlst;
    // No answer is typed, so with a short list the turns time out one after another until a
    // missing record is drawn; chance may put that off, hence the very large limit.
    const auto run = replay(play_word_recall, to_level("9") + "until exit 5000000\n", setup);
    EXPECT_EQ(run.status, status) << run.errors;
    EXPECT_NE(run.screen.find(line), std::string::npos) << run.screen;
    EXPECT_NE(run.errors.find(line), std::string::npos) << run.errors;
    EXPECT_NE(run.log.find("exit " + std::to_string(status)), std::string::npos);
    EXPECT_EQ(run.log.find("mode text80"), std::string::npos) << "the screen stays in graphics mode";
  }
}

TEST(WordRecallTest, AFolderNamedMotlstIsSaidToBeOne) {
  // A folder named MOTLST, taken away when the game has ended.
  struct Folder {
    Folder() { std::filesystem::create_directory("MOTLST"); }
    ~Folder() { std::filesystem::remove("MOTLST"); }
  };
  // The folder is made inside the game function, so it exists just while the game runs, and its
  // destructor removes it whether the game is left by a return or an exception.
  const auto game = [](Console& console) {
    const Folder folder;
    return play_word_recall(console);
  };
  const auto run = replay(game, to_level("9") + "until exit 5000000\n");
  // Status 5, not the 2 of a missing file: the name exists but is no file, and the message adds
  // that reason in words.
  EXPECT_EQ(run.status, 5) << run.errors;
  EXPECT_NE(run.errors.find("Runtime error 005 at 0001:0046. (MOTLST: it is a folder, not a file)"), std::string::npos)
      << run.errors;
}

TEST(WordRecallTest, ThreeHundredRecordsNeverStopTheDrill) {
  // The counterpart of the short lists: with 300 whole records the numbers drawn all exist, so the
  // run must end with status 0.
  ReplaySetup setup = chat_list();
  setup.random_keys = {100000, 11};
  const auto run = replay(play_word_recall, to_level("5"), setup);
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_NE(run.log.find(" stop"), std::string::npos);
}

}  // namespace
}  // namespace alir
