#include "games/phrase_rebuild/phrase_rebuild.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "games/phrase_rebuild/sentences.h"
#include "tests/support/replay_harness.h"

namespace alir {
namespace {

using testing::replay;
using testing::Replay;

// Past the rules and the title, into the first pass of the first group's
// entry: a key typed now is checked and echoed.
constexpr std::string_view kToFirstEntry = R"(
until 2 1 "A L I R 6"
key SPACE
until 15 6 "- Appuyez sur une touche -"
key SPACE
until 22 8 " ......................." 3000
wait 100
)";

const std::string kGained1 = "until 23 33 \" 1 /4\" 1000\nwait 100\n";
const std::string kWrong = "until 22 8 \" F A U X \" 1000\n";

// Keys one at a time, each in its own pass of the entry.
std::string slowly(std::string_view text) { return "type \"" + std::string(text) + "\" 50\nwait 50\n"; }

Replay play(std::string_view script) {
  return replay(play_phrase_rebuild, std::string(kToFirstEntry) + std::string(script));
}

// Row r with one character a cell (drawing shows as '#').
std::string cells(const Replay& r, int row) {
  std::string text = r.row(row);
  for (std::size_t at; (at = text.find("\u00a4")) != std::string::npos;) text.replace(at, 2, "#");
  return text;
}

int colour_at(const Replay& r, int row, int col) { return r.row(26 + row)[static_cast<std::size_t>(col - 1)]; }

void expect_shown_sentence(std::string& script, const phrase::Sentence& s) {
  script += "until 5 2 \"---- LA PHRASE ETAIT CELLE CI ----\" 3000\n";
  for (int k = 0; k < 4; ++k) {
    script +=
        "expect " + std::to_string(8 + 2 * k) + " 3 \"" + std::string(s.groups[static_cast<std::size_t>(k)]) + "\"\n";
  }
}

TEST(PhraseRebuildScreens, RulesInFortyColumnsWithTheirColours) {
  const Replay r = replay(play_phrase_rebuild, "until 2 1 \"A L I R 6\"\nexpect mode text40\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(r.row(1), std::string(40, ' '));
  EXPECT_EQ(r.row(2).substr(0, 10), "A L I R 6 ");
  EXPECT_EQ(r.row(3).substr(29, 6), "REGLES");
  EXPECT_EQ(r.row(5).substr(0, 28), "Le but de cet exercice est :");
  EXPECT_EQ(r.row(7), "D'aider l'ordinateur a reconstituer une ");
  EXPECT_EQ(r.row(8).substr(0, 7), "phrase ");
  EXPECT_EQ(r.row(9).substr(0, 35), "a partir de groupes de mots isoles.");
  EXPECT_EQ(r.row(11).substr(0, 15), "Pour ce faire :");
  EXPECT_EQ(r.row(13), " Entrez la phrase qui vous semble       ");
  EXPECT_EQ(r.row(14).substr(0, 15), " correspondre. ");
  EXPECT_EQ(r.row(15).substr(0, 13), " ATTENTION : ");
  EXPECT_EQ(r.row(16), " Respectes les Majuscules et les        ");
  EXPECT_EQ(r.row(17).substr(0, 13), " Minuscules. ");
  EXPECT_EQ(r.row(20).substr(0, 37), "Bon courage !  Appuie sur une touche ");
  EXPECT_EQ(colour_at(r, 2, 1), '3');
  EXPECT_EQ(colour_at(r, 3, 30), '3');
  EXPECT_EQ(colour_at(r, 5, 1), '4');
  EXPECT_EQ(colour_at(r, 8, 1), '2');
  EXPECT_EQ(colour_at(r, 11, 1), '4');
  EXPECT_EQ(colour_at(r, 14, 2), '2');
  EXPECT_EQ(colour_at(r, 15, 2), '3');
  EXPECT_EQ(colour_at(r, 17, 2), '2');
  EXPECT_EQ(colour_at(r, 20, 1), '3');
}

TEST(PhraseRebuildScreens, EscOnTheRulesEndsEscOnTheTitleGoesOn) {
  const Replay ended =
      replay(play_phrase_rebuild, "until 2 1 \"A L I R 6\"\nkey ESC\nuntil exit 1000\nexpect mode text80\n");
  EXPECT_EQ(ended.status, 0) << ended.errors;
  EXPECT_NE(ended.log.find("exit 0"), std::string::npos);

  const Replay title = replay(play_phrase_rebuild, R"(
until 2 1 "A L I R 6"
key SPACE
until 15 6 "- Appuyez sur une touche -"
expect mode graphics
expect 10 15 "A L I R 6"
expect 13 10 "Exercice de Lecture"
expect 22 12 "ESC pour Quitter"
expect 21 2 "Temps"
expect 21 34 "Gain"
key ESC
until 10 6 "Retrouve la phrase contenant" 1000
expect 12 6 "les groupes de mots suivants"
expect 14 2 "Return  pour terminer la phrase"
expect-not 10 15 "A L I R 6"
expect-not 13 10 "Exercice"
expect-not 22 12 "ESC"
wait 1300
expect 14 2 "Return"
until 22 8 " ......................." 400
expect-not 10 6 "Retrouve"
expect-not 14 2 "Return"
)");
  EXPECT_EQ(title.status, 0) << title.errors;
  EXPECT_EQ(title.log.find("exit"), std::string::npos);
}

// The groups of the first sentence lie on four rows 5 to 15, from column 5
// to column 34, whatever the time of day that seeds the draws.
TEST(PhraseRebuildScreens, GroupsAreScatteredInsideTheLargeBox) {
  for (int start = 8 * 3600; start < 8 * 3600 + 40 * 37; start += 37) {
    testing::ReplaySetup setup;
    setup.start_time = start;
    const Replay r = replay(play_phrase_rebuild, kToFirstEntry, setup);
    ASSERT_EQ(r.status, 0) << r.errors;
    std::set<int> rows;
    for (const auto group : phrase::sentence_table()[0].groups) {
      int found = 0;
      for (int row = 1; row <= 25; ++row) {
        const auto col = cells(r, row).find(group);
        if (col == std::string::npos) continue;
        ++found;
        EXPECT_TRUE(row >= 5 && row <= 15) << group << " at row " << row;
        EXPECT_GE(col + 1, 5u) << group;
        EXPECT_LE(col + group.size(), 34u) << group;
        rows.insert(row);
      }
      EXPECT_EQ(found, 1) << group << " at start " << start;
    }
    EXPECT_EQ(rows.size(), 4u);
  }
}

TEST(PhraseRebuildPlay, FourRightGroupsArePerfect) {
  std::string script;
  int gained = 0;
  for (const auto group : phrase::sentence_table()[0].groups) {
    script += slowly(group) + "key ENTER\n";
    script += "until 23 33 \" " + std::to_string(++gained) + " /4\" 1000\n";
    if (gained < 4) script += "expect 22 8 \" ...................... \"\nwait 100\n";
  }
  script += "expect 22 8 \"P A R F A I T\"\nexpect 21 34 \"Gain\"\n";
  const Replay r = play(script);
  ASSERT_EQ(r.status, 0) << r.errors;
  for (const auto group : phrase::sentence_table()[0].groups) {
    EXPECT_EQ(r.screen.find(group), std::string::npos) << group << " still shown";
  }
  EXPECT_EQ(r.log.find("beep"), std::string::npos);
}

TEST(PhraseRebuildPlay, TypedKeysAreEchoedAndGroupsWiped) {
  const Replay r = play(slowly("Mon bat") + "expect 22 8 \" Mon bat................\"\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  const Replay right = play(slowly("Mon bateau") + "key ENTER\n" + kGained1);
  ASSERT_EQ(right.status, 0) << right.errors;
  EXPECT_EQ(right.screen.find("Mon bateau"), std::string::npos);
  EXPECT_NE(right.screen.find("partira"), std::string::npos);
}

// Each of these makes the first group wrong: the sentence stops at once,
// " F A U X " sounds a beep and the whole sentence is shown.
TEST(PhraseRebuildPlay, WrongEntriesShowTheSentence) {
  const struct {
    const char* name;
    std::string keys;
  } cases[] = {
      {"small m", slowly("mon bateau") + "key ENTER\n"},
      {"two blanks", slowly("Mon  bateau")},
      {"Enter after three characters", slowly("Mon") + "key ENTER\n"},
      {"an arrow in a position", slowly("Mon") + "key LEFT\nwait 50\n" + slowly("bateau") + "key ENTER\n"},
  };
  for (const auto& c : cases) {
    std::string script = c.keys + kWrong;
    expect_shown_sentence(script, phrase::sentence_table()[0]);
    script += "expect-not 23 33 \"1\"\n";
    const Replay r = play(script);
    EXPECT_EQ(r.status, 0) << c.name << ": " << r.errors;
    EXPECT_NE(r.log.find("beep"), std::string::npos) << c.name;
  }
}

TEST(PhraseRebuildPlay, AnEleventhKeyEndsTheEntryLikeEnter) {
  const Replay r = play(slowly("Mon bateau") + "type \"x\"\nuntil 23 33 \" 1 /4\" 1000\n");
  EXPECT_EQ(r.status, 0) << r.errors;
}

TEST(PhraseRebuildPlay, TheTimeShowsOneUnitPerTwentyPasses) {
  const Replay r = play("wait 800\nexpect 23 2 \" 4 \"\nwait 300\nexpect 23 2 \" 5 \"\n");
  EXPECT_EQ(r.status, 0) << r.errors;
}

// A key already waiting when a position opens fills it without echo and
// without being looked at: Enter, ESC or Backspace there is just a character.
TEST(PhraseRebuildEntry, KeysWaitingAtAPositionFillItSilently) {
  const Replay quick =
      play("type \"Mon bateau\"\nwait 100\nexpect 22 8 \" M......................\"\nkey ENTER\n" + kGained1);
  EXPECT_EQ(quick.status, 0) << quick.errors;

  for (const char* key : {"\\r", "\\e", "\\b"}) {
    const Replay r =
        play("type \"Mon" + std::string(key) + "\"\nwait 500\nexpect 22 8 \" M......\"\n" + "expect mode graphics\n" +
             slowly("bateau") + "expect-not 22 8 \" F A U X \"\n" + slowly("x") + kWrong);
    EXPECT_EQ(r.status, 0) << key << ": " << r.errors;
  }

  // So is an ESC typed while a verdict is on the screen.
  const Replay esc = play("key ENTER\n" + kWrong + "key ESC\nuntil 22 8 \" .......................\" 6000\n" +
                          "wait 500\nexpect mode graphics\n");
  EXPECT_EQ(esc.status, 0) << esc.errors;
  EXPECT_EQ(esc.log.find("exit"), std::string::npos);
}

TEST(PhraseRebuildEntry, BackspaceReopensThePreviousPosition) {
  const Replay r = play(slowly("Mx") + "key BS\nwait 50\nexpect 22 8 \" M .....\"\n" + slowly("on bateau") +
                        "key ENTER\n" + kGained1);
  EXPECT_EQ(r.status, 0) << r.errors;
  // In the position that only ends the entry, it reopens the last character.
  const Replay last = play(slowly("Mon bateaX") + "key BS\nwait 50\nexpect 22 8 \" Mon batea .\"\n" + slowly("u") +
                           "expect-not 23 33 \" 1\"\nkey ENTER\n" + kGained1);
  EXPECT_EQ(last.status, 0) << last.errors;
}

TEST(PhraseRebuildEntry, BackspaceBeforeAnyCharacterWritesADot) {
  const Replay r =
      play(slowly("M") + "key BS\nwait 50\nexpect 22 8 \"  ......\"\nkey BS\nwait 50\n" +
           "expect 22 8 \" .......\"\nkey BS\nwait 50\n" + slowly("Mon bateau") + "key ENTER\n" + kGained1);
  EXPECT_EQ(r.status, 0) << r.errors;
}

TEST(PhraseRebuildEntry, EscInAPassEndsTheProgram) {
  const Replay r = play(slowly("Mon") + "key ESC\nuntil exit 1000\nexpect mode text80\n");
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_NE(r.log.find("exit 0"), std::string::npos);
}

// Echoes go through the console's text: a bell beeps, a line feed and a
// carriage return draw nothing, other control codes show their glyph, and an
// extended key shows code 0 (a blank) and its scan code.
TEST(PhraseRebuildEntry, KeysAreEchoedAsTheConsoleWritesThem) {
  const Replay r = play(slowly("\\x07") + "expect 22 9 \".\"\n" + slowly("\\x01") + "expect 22 10 \"\u263a\"\n" +
                        slowly("\\x0a") + "expect 22 11 \".\"\n" + "key LEFT\nwait 50\nexpect 22 8 \" .\u263a. K\"\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_NE(r.log.find("beep"), std::string::npos);
}

// Fails the first three sentences quickly, to reach the fourth.
std::string past_three_sentences() {
  std::string script;
  for (int i = 0; i < 3; ++i) {
    script += "key ENTER\n" + kWrong + "until 22 8 \" .......................\" 6000\nwait 100\n";
  }
  return script;
}

TEST(PhraseRebuildPlay, BlankLedGroupsAreTypedWithTheirBlank) {
  const phrase::Sentence& s = phrase::sentence_table()[3];
  ASSERT_EQ(s.groups[1].front(), ' ');
  std::string right = past_three_sentences();
  int gained = 0;
  for (const auto group : s.groups) {
    right += slowly(group) + "key ENTER\n" + "until 23 33 \" " + std::to_string(++gained) + " /4\" 1000\n";
    if (gained < 4) right += "wait 100\n";
  }
  right += "expect 22 8 \"P A R F A I T\"\n";
  const Replay perfect = play(right);
  EXPECT_EQ(perfect.status, 0) << perfect.errors;

  std::string without = past_three_sentences() + slowly(s.groups[0]) + "key ENTER\n" + kGained1 +
                        slowly(s.groups[1].substr(1)) + "key ENTER\n" + kWrong;
  expect_shown_sentence(without, s);
  const Replay wrong = play(without);
  EXPECT_EQ(wrong.status, 0) << wrong.errors;
}

TEST(PhraseRebuildPlay, AfterTheLastSentenceComesTheFirst) {
  std::string script;
  const auto& table = phrase::sentence_table();
  for (int i = 0; i <= phrase::kSentenceCount; ++i) {
    script += "key ENTER\n" + kWrong;
    expect_shown_sentence(script, table[static_cast<std::size_t>(i % phrase::kSentenceCount)]);
    script += "until 22 8 \" .......................\" 6000\nwait 100\n";
  }
  const Replay r = play(script);
  EXPECT_EQ(r.status, 0) << r.errors;
}

}  // namespace
}  // namespace alir
