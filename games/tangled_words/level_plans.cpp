/*
 * Fixes which six puzzle kinds each level plays and in what order; a kind may come up more than
 * once in a level.
 */
#include "games/tangled_words/level_plans.h"

namespace alir::tangled {
namespace {

using enum PuzzleKind;

constexpr std::array<LevelPlan, 3> kPlans{{
    {two_of_six_rows, two_of_nine_rows, two_of_eight_rows, three_of_six_rows, three_of_nine_rows, three_of_eight_rows},
    {two_of_six_mixed, two_of_nine_mixed, two_of_eight_mixed, four_of_six_pairs, four_of_nine_pairs,
     four_of_eight_pairs},
    {three_of_six_mixed, three_of_six_mixed, three_of_six_mixed, three_of_nine_mixed, four_of_eight_blocks,
     four_of_eight_blocks},
}};

}  // namespace

// Levels count from 1. Level 0 wraps to a huge index, so at() throws for it as for 4.
const LevelPlan& level_plan(int level) { return kPlans.at(static_cast<std::size_t>(level - 1)); }

}  // namespace alir::tangled
