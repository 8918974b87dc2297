// The built-in sentences of phrase_rebuild, each cut into four word groups.
#pragma once

#include <array>
#include <string_view>

namespace alir::phrase {

inline constexpr int kGroupCount = 4;

// The groups in reading order: the first starts with a capital, the last ends
// with a full stop. A group may begin with a blank, which must be typed too.
struct Sentence {
  std::array<std::string_view, kGroupCount> groups;
};

inline constexpr int kSentenceCount = 33;

// Taken in this order from the first at every start, the first again after
// the last.
const std::array<Sentence, kSentenceCount>& sentence_table();

}  // namespace alir::phrase
