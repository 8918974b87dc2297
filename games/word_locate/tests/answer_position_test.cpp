/*
 * Checks answer_position against a table of texts and the number each must give: accepted forms,
 * rejected forms and the 16-bit limits.
 */
#include "games/word_locate/answer_position.h"

#include <gtest/gtest.h>

namespace alir {
namespace {

TEST(AnswerPosition, ReadsBlanksSignDecimalAndHexadecimal) {
  // The text with a leading zero byte carries its length, 2, because a plain literal would end at
  // that byte. $FFFF is 65535 and must give 0, not wrap to -1.
  const struct {
    std::string_view text;
    int position;
  } cases[] = {
      {"7", 7},
      {"07", 7},
      {" 7", 7},
      {"   10", 10},
      {"+7", 7},
      {"-7", -7},
      {"$A", 10},
      {"$0A", 10},
      {"-$A", -10},
      {"$7FFF", 32767},
      {"32767", 32767},
      {"-32768", -32768},
      {"0000000007", 7},
      // Anything else reads as 0.
      {"", 0},
      {" ", 0},
      {"7 ", 0},
      {"1 0", 0},
      {"+", 0},
      {"-", 0},
      {"$", 0},
      {"$-A", 0},
      {"- 7", 0},
      {"+-7", 0},
      {"A", 0},
      {"7A", 0},
      {"$G", 0},
      {"CHAT", 0},
      {std::string_view("\0"
                        "7",
                        2),
       0},
      // Beyond 16 bits.
      {"32768", 0},
      {"-32769", 0},
      {"9999999999", 0},
      {"$FFFF", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(answer_position(c.text), c.position) << '"' << c.text << '"';
}

}  // namespace
}  // namespace alir
