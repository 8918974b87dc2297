// Filling a message's places: a translation may put them in its own order;
// a pattern cut once for many lines fills them as format does.
#include "console/messages.h"

#include <gtest/gtest.h>

#include <string>

namespace alir {
namespace {

TEST(Messages, FormatFillsThePlacesByNumber) {
  struct Case {
    std::string_view pattern;
    std::string expected;
  };
  for (const Case& c : {
           Case{"cannot read %1: %2", "cannot read MOTLST: denied"},
           Case{"%2 : %1", "denied : MOTLST"},
           Case{"%1 and %1", "MOTLST and MOTLST"},
           Case{"100% sure, %3 %0 %", "100% sure, %3 %0 %"},  // no such argument: left as written
           Case{"%%1%", "%MOTLST%"},
       }) {
    EXPECT_EQ(format(c.pattern, {"MOTLST", "denied"}), c.expected) << c.pattern;
  }
}

// The journal's list cuts its line's pattern once and fills it a line a
// session, from a translation's text it keeps its own copy of.
TEST(Messages, APatternCutOnceFillsLineAfterLine) {
  const FormatPattern row(std::string("  %2: %1, %3%"));
  std::string lines;
  row.append(lines, {"LEA", "word_grid"});
  row.append(lines, {"TOM", "char_spot"});
  EXPECT_EQ(lines, "  word_grid: LEA, %3%  char_spot: TOM, %3%");
}

}  // namespace
}  // namespace alir
