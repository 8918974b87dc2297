// The menu's two lines on a class folder in trouble.
#include "suite/class_notice.h"

#include <gtest/gtest.h>

#include "suite/menu_screen.h"

namespace alir {
namespace {

// One ClassFolder is changed step by step, so each check builds on the fields set before it.
TEST(ClassNotice, SaysWhatIsWrongWithTheClassFolder) {
  ClassFolder read;
  read.identity = ClassIdentity{"CP de Mme Léa", "0123456789abcdef0123456789abcdef"};
  using Lines = std::array<std::string, 2>;
  // reachable is not set yet, which is what makes the class count as not found. The name comes out
  // in capitals, é as E.
  EXPECT_EQ(class_notice(read), (Lines{"CLASSE INTROUVABLE : CP DE MME LEA", "SA DERNIERE VERSION RESTE EN SERVICE"}));
  read.reachable = true;
  EXPECT_EQ(class_notice(read), Lines{});
  read.problems = {{"eleves.txt", 3, "unknown sign"}, {"mots.txt", 2, "not a letter"}};
  // Of two problems only the first is told.
  EXPECT_EQ(class_notice(read), (Lines{"ELEVES.TXT LIGNE 3 A CORRIGER", "ALIR CLASS CHECK DIT POURQUOI"}));
  read.last_good = {"eleves.txt"};
  EXPECT_EQ(class_notice(read), (Lines{"ELEVES.TXT LIGNE 3 A CORRIGER", "SA DERNIERE BONNE VERSION SERT"}));
  read.problems = {{"phrases.txt", 0, "missing"}};
  EXPECT_EQ(class_notice(read)[0], "PHRASES.TXT A CORRIGER");
  for (const std::string& line : class_notice(read))
    EXPECT_LE(line.size(), static_cast<std::size_t>(menu_screen::kWidth));
}

}  // namespace
}  // namespace alir
