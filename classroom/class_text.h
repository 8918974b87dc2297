// The one reader of a class folder's text files, which teachers write with
// whatever editor the school has: UTF-8 with or without a byte-order mark,
// else Windows-1252 (an older Windows editor's "ANSI"), any line ends.
#pragma once

#include <string>
#include <string_view>

namespace alir {

// The text as UTF-8 without a byte-order mark, each line ended by "\n"
// (CR LF, CR and LF alike; a last line without its end gets one).
std::string class_text(std::string_view bytes);

}  // namespace alir
