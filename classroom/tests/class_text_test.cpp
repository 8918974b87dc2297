// The one decoder of the class folder's files, as teachers' editors save them.
#include "classroom/class_text.h"

#include <gtest/gtest.h>

#include <tuple>

namespace alir {
namespace {

// Feeds class_text one table of raw bytes and the text expected from them. Whatever the encoding
// or line ends, the result is UTF-8 with a line feed after each line; bytes that are not valid
// UTF-8 are taken as Windows-1252.
TEST(ClassText, EncodingsAndLineEndsReadAlike) {
  // Each row is a label, the bytes and the expected text. Some literals are split so that a letter
  // such as a is not read as one more digit of the hex escape before it.
  const std::vector<std::tuple<std::string_view, std::string_view, std::string_view>> table{
      {"UTF-8",
       "L\xC3\xA9"
       "a\nZo\xC3\xA9\n",
       "Léa\nZoé\n"},
      {"UTF-8 with a byte-order mark",
       "\xEF\xBB\xBFL\xC3\xA9"
       "a\n",
       "Léa\n"},
      {"Windows-1252",
       "L\xE9"
       "a\r\nC\x9C"
       "ur\r\n\x80\r\n",
       "Léa\nCœur\n€\n"},
      {"CR alone", "a\rb\r", "a\nb\n"},
      {"mixed ends, no last end", "a\r\nb\nc\rd", "a\nb\nc\nd\n"},
      {"blank lines kept, for the line numbers", "a\r\n\r\nb", "a\n\nb\n"},
      {"empty", "", ""},
      {"a UTF-8 sequence cut short is Windows-1252", "caf\xC3", "cafÃ\n"},
      {"an overlong UTF-8 form is Windows-1252", "\xC0\xAF", "À¯\n"},
      {"undefined Windows-1252 bytes", "\x81", "\xEF\xBF\xBD\n"},
  };
  for (const auto& [what, bytes, text] : table) EXPECT_EQ(class_text(bytes), text) << what;
}

}  // namespace
}  // namespace alir
