// The name rule that every place taking a player's name shares.
#include "journal/player_name.h"

#include <gtest/gtest.h>

#include <tuple>

namespace alir {
namespace {

TEST(PlayerName, TypedNamesFoldToPlainCapitals) {
  const std::vector<std::tuple<std::string_view, std::string_view>> table{
      {"lea", "LEA"},     {"Jean-Luc", "JEAN-LUC"}, {"ANNE MARIE", "ANNE MARIE"},
      {"TOM2", "TOM2"},   {"Jérôme", "JEROME"},     {"zoë", "ZOE"},
      {"Çélia", "CELIA"}, {"Lætitia", "LAETITIA"},  {"MARIE-NOËLLE", "MARIE-NOELLE"},  // 12 letters
  };
  for (const auto& [typed, name] : table) EXPECT_EQ(player_name(typed), name) << typed;
}

TEST(PlayerName, OtherTextsAreNoName) {
  for (const std::string_view bad :
       {"", " LEA", "LEA ", "-LEA", "LEA-", "=1+1", "ABCDEFGHIJKLM", "ABCDEFGHIJKŒ", "A;B", "L'EA", "ß", "LE\xff"}) {
    EXPECT_FALSE(player_name(bad)) << bad;
  }
}

TEST(PlayerName, NamesThatFoldAlikeAreFound) {
  EXPECT_EQ(names_alike({"LEA", "TOM", "Léa", "lea", "Tom2"}),
            (std::vector<std::vector<std::string>>{{"LEA", "Léa", "lea"}}));
  EXPECT_EQ(names_alike({"JEROME", "ANNE", "Jérôme", "anne"}),
            (std::vector<std::vector<std::string>>{{"JEROME", "Jérôme"}, {"ANNE", "anne"}}));
  EXPECT_TRUE(names_alike({"LEA", "LEO", "ANNE MARIE", "ANNE-MARIE"}).empty());
}

}  // namespace
}  // namespace alir
