// The fifteen kinds of puzzle: how many words, of which length, tangled in
// which set of layouts, and the label shown under the groups.
#pragma once

#include <string_view>

namespace alir::tangled {

enum class LayoutSet {
  word_rows,       // one word a row, its three groups out of order
  long_word_rows,  // the same for eight-letter words (four groups)
  pair_mix,        // two words mixed over two rows
  long_pair_mix,   // the same for eight-letter words
  triple_mix,      // three words mixed over three rows
  pair_blocks,     // two eight-letter words mixed in a block of four rows
};

enum class PuzzleKind {
  two_of_six_rows,
  two_of_nine_rows,
  two_of_eight_rows,
  three_of_six_rows,
  three_of_nine_rows,
  three_of_eight_rows,
  two_of_six_mixed,
  two_of_nine_mixed,
  two_of_eight_mixed,
  four_of_six_pairs,
  four_of_nine_pairs,
  four_of_eight_pairs,
  three_of_six_mixed,
  three_of_nine_mixed,
  four_of_eight_blocks,
};

inline constexpr int kPuzzleKindCount = 15;

struct KindInfo {
  int words = 0;
  int length = 0;
  LayoutSet set = LayoutSet::word_rows;
  std::string_view label;
};

const KindInfo& kind_info(PuzzleKind kind);

}  // namespace alir::tangled
