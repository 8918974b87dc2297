/*
 * Holds one record for each puzzle kind and looks it up by the kind's enum value. Each record
 * gives the word count, the word length, the layout set and the label. The label does not identify
 * a kind, as the row and mixed kinds can share one.
 */
#include "games/tangled_words/puzzle_kinds.h"

#include <array>

namespace alir::tangled {
namespace {

using enum LayoutSet;

// In the order of PuzzleKind.
constexpr std::array<KindInfo, kPuzzleKindCount> kKinds{{
    {2, 6, word_rows, "2 mots de 6 lettres"},
    {2, 9, word_rows, "2 mots de 9 lettres"},
    {2, 8, long_word_rows, "2 mots de 8 lettres"},
    {3, 6, word_rows, "3 mots de 6 lettres"},
    {3, 9, word_rows, "3 mots de 9 lettres"},
    {3, 8, long_word_rows, "3 mots de 8 lettres"},
    {2, 6, pair_mix, "2 mots de 6 lettres"},
    {2, 9, pair_mix, "2 mots de 9 lettres"},
    {2, 8, long_pair_mix, "2 mots de 8 lettres"},
    {4, 6, pair_mix, "4 mots de 6 lettres"},
    {4, 9, pair_mix, "4 mots de 9 lettres"},
    {4, 8, long_pair_mix, "4 mots de 8 lettres"},
    {3, 6, triple_mix, "3 mots de 6 lettres"},
    {3, 9, triple_mix, "3 mots de 9 lettres"},
    {4, 8, pair_blocks, "4 mots de 8 lettres"},
}};

}  // namespace

// The enum value is the index, so a kind inserted in PuzzleKind needs its record at the same
// position.
const KindInfo& kind_info(PuzzleKind kind) { return kKinds.at(static_cast<std::size_t>(kind)); }

}  // namespace alir::tangled
