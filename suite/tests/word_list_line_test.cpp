// The menu's line on the word list in use.
#include "suite/word_list_line.h"

#include <gtest/gtest.h>

namespace alir {
namespace {

TEST(WordListLine, SaysWhoseListAndHowManyWords) {
  EXPECT_EQ(word_list_line(true, false, 25), "LISTE : MES MOTS, 25 MOTS");
  EXPECT_EQ(word_list_line(true, true, 469), "LISTE DU JEU, 469 MOTS");
  EXPECT_EQ(word_list_line(true, false, 1), "LISTE : MES MOTS, 1 MOT");
  EXPECT_EQ(word_list_line(false, false, 0), "LISTE DE MOTS : AUCUNE");
  EXPECT_EQ(class_word_list_line(25), "LISTE DE LA CLASSE, 25 MOTS");
  EXPECT_EQ(class_sentence_line(), "PHRASES : CELLES DE LA CLASSE");
  EXPECT_EQ(school_list_line(2), "LISTE DE L'ECOLE, 2 MOTS");
}

}  // namespace
}  // namespace alir
