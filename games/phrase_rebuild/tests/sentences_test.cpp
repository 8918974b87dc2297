#include "games/phrase_rebuild/sentences.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace alir::phrase {
namespace {

std::string joined(const Sentence& s) {
  std::string text;
  for (const auto group : s.groups) {
    if (!text.empty() && group.front() != ' ') text += ' ';
    text += group;
  }
  return text;
}

TEST(SentenceTable, BeginsWithTheThreeGivenSentences) {
  const auto& table = sentence_table();
  EXPECT_EQ(joined(table[0]), "Mon bateau partira demain pour l'Amerique.");
  EXPECT_EQ(table[1].groups[1], "mene a");
  EXPECT_EQ(joined(table[1]), "Le travail mene a la richesse.");
  EXPECT_EQ(joined(table[2]), "Il s'assoit sur un banc proche de l'entree.");
}

TEST(SentenceTable, EveryGroupHasTheShapeTheGameNeeds) {
  for (std::size_t i = 0; i < sentence_table().size(); ++i) {
    const Sentence& s = sentence_table()[i];
    SCOPED_TRACE("sentence " + std::to_string(i + 1) + ": " + joined(s));
    for (const auto group : s.groups) {
      SCOPED_TRACE("group \"" + std::string(group) + "\"");
      EXPECT_GE(group.size(), 2u);
      // The typed group and the key that ends it stay inside the entry box,
      // also when that key is an arrow, whose echo takes two cells.
      EXPECT_LE(group.size(), 21u);
      for (const char c : group) EXPECT_TRUE(c >= 32 && c <= 126) << "code " << int(c);
      EXPECT_NE(group.back(), ' ');
      EXPECT_EQ(group.find("  "), std::string_view::npos);
    }
    EXPECT_TRUE(s.groups[0][0] >= 'A' && s.groups[0][0] <= 'Z');
    const std::string text = joined(s);
    EXPECT_EQ(text.back(), '.');
    EXPECT_EQ(text.find('.'), text.size() - 1) << "one full stop, at the end";
  }
}

TEST(SentenceTable, OneSentenceHasThreeBlankLedGroups) {
  int sentences = 0;
  for (const Sentence& s : sentence_table()) {
    int led = 0;
    for (const auto group : s.groups) led += group.front() == ' ';
    if (led == 0) continue;
    ++sentences;
    EXPECT_EQ(led, 3) << joined(s);
  }
  EXPECT_EQ(sentences, 1);
}

TEST(SentenceTable, SentencesAreAllDifferent) {
  std::set<std::string> seen;
  for (const Sentence& s : sentence_table()) EXPECT_TRUE(seen.insert(joined(s)).second) << joined(s);
}

}  // namespace
}  // namespace alir::phrase
