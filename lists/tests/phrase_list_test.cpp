// The sentence list of phrase_rebuild: what the game can play, and every
// line it cannot, with its number.
#include "lists/phrase_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace alir::phrases {
namespace {

TEST(PhraseList, SentencesAreFoldedAsTheGameComparesThem) {
  const Parsed parsed = parse_sentences(
      "\xEF\xBB\xBF"
      "Le chat / dort / sur le tapis / du salon.\r\n"
      "Ma sœur / lit / l’histoire / d'Éloïse !\n"
      "Le renard /  guette / les poules / du fermier.  \n");
  ASSERT_TRUE(parsed.errors.empty()) << parsed.errors[0].message;
  const std::vector<Groups> expected{
      {"Le chat", "dort", "sur le tapis", "du salon."},
      {"Ma soeur", "lit", "l'histoire", "d'Eloise !"},
      {"Le renard", " guette", "les poules", "du fermier."},
  };
  EXPECT_EQ(parsed.sentences, expected);
}

TEST(PhraseList, EveryBadLineIsReportedWithItsNumber) {
  const Parsed parsed = parse_sentences(
      "Le chat / dort / sur le tapis / du salon.\n"
      "le chat / dort / sur le tapis / du salon.\n"
      "\n"
      "Ma sœur / lit un livre\n"
      "A / bb / cc / dd\n"
      "Abc / bb / ccc / une suite bien trop longue.\n"
      "Abc / b€ / ccc / ddd\n"
      "Abc  / bb / ccc / ddd\n"
      "Un / deux / trois / quatre / cinq\n");
  std::vector<std::pair<int, std::string>> seen;
  for (const auto& e : parsed.errors) seen.emplace_back(e.line, e.message);
  const std::vector<std::pair<int, std::string>> expected{
      {2, "\"le chat / dort / sur le tapis / du salon...\": the sentence does not start with a capital letter"},
      {3, "empty line"},
      {4, "\"Ma sœur / lit un livre\": 2 group(s), not 4 (separate them with \" / \")"},
      {5, "\"A / bb / cc / dd\": group 1 \"A\" has 1 characters, not 2 to 21"},
      {6,
       "\"Abc / bb / ccc / une suite bien trop lon...\": group 4 \"une suite bien trop longue.\" has 27 characters, "
       "not 2 to 21"},
      {7, "\"Abc / b€ / ccc / ddd\": group 2 \"b€\": \"€\" cannot be typed"},
      {8, "\"Abc  / bb / ccc / ddd\": group 1 \"Abc \" ends with a blank, which the player cannot see"},
      {9, "\"Un / deux / trois / quatre / cinq\": 5 group(s), not 4 (separate them with \" / \")"},
  };
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(parsed.sentences.size(), 1u);
}

TEST(PhraseList, OneToThirtyThreeSentences) {
  const std::string line = "Le chat / dort / sur le tapis / du salon.\n";
  struct Case {
    int sentences;
    std::string problem;
  };
  for (const Case& c :
       {Case{0, "no sentence"}, Case{1, ""}, Case{33, ""}, Case{34, "34 sentences, more than the 33 the game plays"}}) {
    SCOPED_TRACE(c.sentences);
    std::string text;
    for (int i = 0; i < c.sentences; ++i) text += line;
    const Parsed parsed = parse_sentences(text);
    if (c.problem.empty()) {
      EXPECT_TRUE(parsed.errors.empty());
    } else {
      ASSERT_EQ(parsed.errors.size(), 1u);
      EXPECT_EQ(parsed.errors[0].line, 0);
      EXPECT_EQ(parsed.errors[0].message, c.problem);
    }
  }
}

}  // namespace
}  // namespace alir::phrases
