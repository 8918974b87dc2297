// Filling a message's places: a translation may put them in its own order.
#include "console/messages.h"

#include <gtest/gtest.h>

namespace alir {
namespace {

TEST(Messages, FormatFillsThePlacesByNumber) {
  struct Case {
    std::string_view pattern;
    std::string expected;
  };
  for (const Case& c : {
           Case{"cannot read %1: %2", "cannot read MOTLST: denied"}, Case{"%2 : %1", "denied : MOTLST"},
           Case{"%1 and %1", "MOTLST and MOTLST"},
           Case{"100% sure, %3 %0 %", "100% sure, %3 %0 %"},  // no such argument: left as written
       }) {
    EXPECT_EQ(format(c.pattern, {"MOTLST", "denied"}), c.expected) << c.pattern;
  }
}

}  // namespace
}  // namespace alir
