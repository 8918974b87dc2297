#include <gtest/gtest.h>

#include <set>
#include <string>

#include "games/word_guess/hiding_patterns.h"
#include "games/word_guess/tests/console_fixture.h"
#include "games/word_guess/tests/png_golden.h"

namespace alir::testing {
namespace {

using word_guess::draw_hiding_pattern;

// Each pattern on a fresh console, so that pattern 7 draws the same numbers.
TEST(HidingPatterns, MatchTheirGoldenPictures) {
  for (int p = 1; p <= word_guess::kPatternCount; ++p) {
    SCOPED_TRACE("pattern " + std::to_string(p));
    TestConsole t;
    cover_screen(t.console);
    draw_hiding_pattern(t.console, p);
    EXPECT_TRUE(matches_png_golden(t.session.screen(),
                                   std::string(WORD_GUESS_GOLDEN_DIR) + "/pattern_" + std::to_string(p) + ".png"));
  }
}

// The grid's cells are the 5-pixel bands between its seven lines; in each
// column exactly one of the six is filled, whatever the numbers drawn.
TEST(HidingPatterns, GridFillsOneCellInEveryColumn) {
  for (int start : {1, 4000, 50000}) {
    TestConsole t(start);
    t.console.seed_random();
    cover_screen(t.console);
    draw_hiding_pattern(t.console, 7);
    const Screen& s = t.session.screen();
    // The vertical lines: every pixel from y 90 to 120 is 3 there, and nowhere else.
    std::vector<int> lines;
    for (int x = 0; x < kWidth; ++x) {
      bool full = true;
      for (int y = 90; y <= 120 && full; ++y) full = s.pixel(x, y) == 3;
      if (full) lines.push_back(x);
    }
    ASSERT_GE(lines.size(), 17u) << "start " << start;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      const int x = lines[i] + 1;
      int filled = 0;
      for (int k = 0; k < 6; ++k) filled += s.pixel(x, 91 + 5 * k) == 3;
      EXPECT_EQ(filled, 1) << "start " << start << ", column at x " << x;
    }
  }
}

}  // namespace
}  // namespace alir::testing
