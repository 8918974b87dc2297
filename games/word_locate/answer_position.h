// How word_locate reads a typed position: leading blanks, an optional sign,
// then decimal digits or "$" and hexadecimal digits, and nothing after.
#pragma once

#include <string_view>

namespace alir {

// The number the text stands for; 0 for an empty text, any other form, or a
// number beyond 16 bits.
int answer_position(std::string_view text);

}  // namespace alir
