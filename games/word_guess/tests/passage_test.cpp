#include "games/word_guess/passage.h"

#include <gtest/gtest.h>

#include <vector>

#include "games/word_guess/hiding_patterns.h"
#include "games/word_guess/tests/console_fixture.h"

namespace alir::testing {
namespace {

using word_guess::PassagePlan;
using word_guess::Place;

std::vector<int> offsets(const PassagePlan& plan) {
  std::vector<int> out;
  for (const Place& p : word_guess::passage_places(plan)) out.push_back(p.y - 100);
  return out;
}

TEST(Passage, OffsetZigzagsWithinTheAmplitude) {
  const std::vector<int> flat = offsets({0, true, 10});
  EXPECT_EQ(flat, std::vector<int>(flat.size(), 0));
  // The turn at each end repeats the extreme offset once.
  const std::vector<int> wide = offsets({5, true, 4});
  const std::vector<int> start(wide.begin(), wide.begin() + 24);
  EXPECT_EQ(start,
            (std::vector<int>{1, 2, 3, 4, 5, 5, 4, 3, 2, 1, 0, -1, -2, -3, -4, -5, -5, -4, -3, -2, -1, 0, 1, 2}));
}

TEST(Passage, StaysOnTheScreenFromTwentyToSixtyOnePlaces) {
  struct Case {
    PassagePlan plan;
    int first_x, last_x;
    std::size_t count;
  };
  const Case cases[] = {
      {{3, true, 4}, 0, 232, 59},        {{3, true, 11.999}, 0, 228, 20}, {{3, false, -4}, 240, 0, 61},
      {{3, false, -11.999}, 240, 0, 21}, {{0, true, 7.3}, 0, 234, 33},    {{0, false, -7.3}, 240, 6, 33},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.plan.step));
    const auto places = word_guess::passage_places(c.plan);
    ASSERT_EQ(places.size(), c.count);
    EXPECT_EQ(places.front().x, c.first_x);
    EXPECT_EQ(places.back().x, c.last_x);
    for (const Place& p : places) {
      EXPECT_GE(p.x, 0);
      EXPECT_LE(p.x + 79, kWidth - 1);
    }
  }
}

// The word is shown at one place per frame, each for the whole pause, and
// the screen ends as the passage found it.
TEST(Passage, ShowsEachPlaceOnceAndLeavesTheScreenAsFound) {
  const PassagePlan plans[] = {{5, true, 4}, {0, false, -11.5}, {2, true, 8.25}};
  for (int p = 1; p <= word_guess::kPatternCount; ++p) {
    for (const PassagePlan& plan : plans) {
      SCOPED_TRACE("pattern " + std::to_string(p) + ", step " + std::to_string(plan.step));
      TestConsole t;
      t.console.graphics_mode();
      t.console.write_line("ABCDEFGHIJ");
      const Image word = t.console.capture_image(0, 0, 79, 7);
      cover_screen(t.console);
      word_guess::draw_hiding_pattern(t.console, p);
      t.console.pause_ms(100);  // the covered screen has been shown
      const Screen before = t.session.screen();
      const long frames = t.backend.frames_presented();
      const VirtualMs start = t.session.now();
      word_guess::pass_word(t.console, word, plan);
      const auto places = word_guess::passage_places(plan);
      EXPECT_EQ(t.backend.frames_presented() - frames, static_cast<long>(places.size()));
      EXPECT_EQ(t.session.now() - start, static_cast<VirtualMs>(places.size()) * word_guess::kPassagePause);
      bool same = true;
      for (int y = 0; y < kHeight && same; ++y) {
        for (int x = 0; x < kWidth && same; ++x) same = t.session.screen().pixel(x, y) == before.pixel(x, y);
      }
      EXPECT_TRUE(same);
    }
  }
}

}  // namespace
}  // namespace alir::testing
