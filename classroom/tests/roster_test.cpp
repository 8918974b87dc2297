// The roster as a teacher writes it: accents, signs, blank and comment
// lines, and the names the rule refuses or that fold alike.
#include "classroom/roster.h"

#include <gtest/gtest.h>

#include "classroom/class_text.h"

namespace alir {
namespace {

// Blanks around a name, a sign or the semicolon do not count: "  Jérôme;ÉTOILE  " gives the player
// JEROME and the sign etoile. The name keeps its written form beside the folded one, as "Lucas B."
// does beside LUCAS B.
TEST(Roster, NamesAndSignsAsTheTeacherWritesThem) {
  const Roster roster =
      parse_roster(class_text("# CP de Mme Martin\n"
                              "Léa ; chat\n"
                              "\n"
                              "  Jérôme;ÉTOILE  \n"
                              "Lucas B.\n"
                              "Zoë\n"));
  EXPECT_EQ(
      roster.pupils,
      (std::vector<Pupil>{
          {"Léa", "LEA", "chat"}, {"Jérôme", "JEROME", "etoile"}, {"Lucas B.", "LUCAS B", ""}, {"Zoë", "ZOE", ""}}));
  EXPECT_TRUE(roster.problems.empty());
}

TEST(Roster, BadLinesAreReportedWithTheirNumbersAndLeftOut) {
  const Roster roster =
      parse_roster(class_text("Lucas\n"
                              "Léa ; licorne\n"
                              "Marie-Christine\n"
                              "L'éa\n"
                              "LUCAS\n"
                              "Tom\n"
                              "Invité\n"));
  EXPECT_EQ(roster.pupils, (std::vector<Pupil>{{"Lucas", "LUCAS", ""}, {"Tom", "TOM", ""}}));
  // Each pair is a line number and a part of the message expected for it, in the order of the
  // lines.
  const std::vector<std::pair<int, std::string_view>> expected{{2, "unknown sign \"licorne\""},
                                                               {3, "longer than 12 letters"},
                                                               {4, "not a first name"},
                                                               {5, "two LUCAS (lines 1 and 5)"},
                                                               {7, "the guest's name"}};
  // Stops the test on a different count, since the loop indexes both lists together.
  ASSERT_EQ(roster.problems.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(roster.problems[k].line, expected[k].first);
    EXPECT_NE(roster.problems[k].message.find(expected[k].second), std::string::npos) << roster.problems[k].message;
  }
  EXPECT_NE(roster.problems[3].message.find("\"LUCAS B.\""), std::string::npos) << "tells how to keep them apart";
}

// The names fold to three different players, so the "LUCAS B." proposed by the message above is
// itself a line the roster accepts.
TEST(Roster, TheSuggestedWayToTellTwoApartIsAcceptedAndDistinct) {
  const Roster roster = parse_roster("Lucas\nLucas B.\nLucas M.\n");
  EXPECT_TRUE(roster.problems.empty());
  EXPECT_EQ(roster.pupils.size(), 3u);
}

}  // namespace
}  // namespace alir
