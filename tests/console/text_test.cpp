// Text on the console: placement, wrapping, scrolling, numbers, colours.
#include <gtest/gtest.h>

#include "console/console.h"
#include "console/screen_text.h"
#include "tests/console/test_backend.h"

namespace alir {
namespace {

std::string row_text(const Session& session, int row) {
  std::string out;
  const ScreenText text = read_screen(session.screen());
  for (char32_t ch : text.rows[static_cast<std::size_t>(row - 1)]) {
    out += ch < 128 ? static_cast<char>(ch) : '?';
  }
  return out;
}

class TextTest : public ::testing::Test {
 protected:
  testing::TestBackend backend;
  Session session{backend};
  Console console{session};
};

TEST_F(TextTest, LongTextAfterThirtyColumnsWrapsByTheRuleOfItsGame) {
  struct Case {
    WrapRule rule;
    int row;
    int col;
  };
  // 30 then 15 characters in 40 columns: an exercise game starts the second
  // text on the next row, a drill writes it on at column 31.
  for (const auto& [rule, row, col] : {Case{WrapRule::exercise, 2, 1}, Case{WrapRule::teletype, 1, 31}}) {
    console.graphics_mode();
    console.set_wrap_rule(rule);
    console.write_text(std::string(30, 'A'));
    console.write_text("BCDEFGHIJKLMNOP");
    EXPECT_EQ(row_text(session, row).substr(static_cast<std::size_t>(col - 1), 10), std::string("BCDEFGHIJK"))
        << "rule " << static_cast<int>(rule);
  }
}

TEST_F(TextTest, ExerciseRuleLeavesTextsLongerThanARowToWrap) {
  console.text_mode(40);
  console.set_wrap_rule(WrapRule::exercise);
  console.move_cursor(1, 33);
  console.write_line("A L I R 6");
  EXPECT_EQ(row_text(session, 2).substr(0, 9), "A L I R 6");
  console.move_cursor(7, 1);
  console.write_line("D'aider l'ordinateur a reconstituer une phrase");
  EXPECT_EQ(row_text(session, 7), "D'aider l'ordinateur a reconstituer une ");
  EXPECT_EQ(row_text(session, 8).substr(0, 6), "phrase");
  EXPECT_EQ(console.cursor_row(), 9);
}

TEST_F(TextTest, WritingBelowTheLastRowScrollsTheScreen) {
  console.graphics_mode();
  console.move_cursor(1, 1);
  console.write_text("TOP");
  console.move_cursor(25, 1);
  console.write_line("BOTTOM");
  EXPECT_EQ(row_text(session, 24).substr(0, 6), "BOTTOM");
  EXPECT_EQ(row_text(session, 1).substr(0, 3), "   ");
  EXPECT_EQ(console.cursor_row(), 25);
  EXPECT_EQ(console.cursor_col(), 1);
}

TEST_F(TextTest, ControlCodesMoveTheCursor) {
  console.text_mode(80);
  console.move_cursor(3, 10);
  console.write_text("AB\bC");  // backspace: one column left
  EXPECT_EQ(row_text(session, 3).substr(9, 3), "AC ");
  console.write_text("\rD");  // carriage return: column 1
  EXPECT_EQ(row_text(session, 3).substr(0, 1), "D");
  console.write_text("\nE");  // line feed: next row, same column
  EXPECT_EQ(row_text(session, 4).substr(1, 1), "E");
  console.write_text("\a");  // bell
  ASSERT_EQ(backend.sounds.size(), 1u);
  EXPECT_EQ(backend.sounds[0].kind, SpeakerCommand::Kind::beep);
}

TEST_F(TextTest, NumbersAndFields) {
  struct Case {
    double value;
    const char* number;
  };
  for (const auto& [value, number] : {Case{0, " 0 "}, Case{25, " 25 "}, Case{-7, "-7 "}, Case{1234567, " 1234567 "},
                                      Case{0.5, " 0.5 "}, Case{-32768, "-32768 "}, Case{1.0 / 3, " 0.3333333 "}}) {
    console.graphics_mode();
    console.write_number(value);
    EXPECT_EQ(row_text(session, 1).substr(0, std::string(number).size() + 1), std::string(number) + " ") << value;
  }
  console.graphics_mode();
  console.write_field(7, 3);
  console.write_field(42, 2);
  console.write_field(123, 2);
  EXPECT_EQ(row_text(session, 1).substr(0, 9), "  742123 ");
}

TEST_F(TextTest, CharactersRepaintTheirWholeCell) {
  console.graphics_mode();
  console.draw_line(0, 3, 319, 3, 2);
  console.move_cursor(1, 5);
  console.write_text("  ");
  for (int x = 32; x < 48; ++x) EXPECT_EQ(session.screen().pixel(x, 3), 0) << x;
  EXPECT_EQ(session.screen().pixel(31, 3), 2);
  EXPECT_EQ(session.screen().pixel(48, 3), 2);
}

TEST_F(TextTest, GraphicsTextTakesTheColourModuloFour) {
  console.graphics_mode();
  console.set_colour(6);
  console.write_text("I");
  const auto text = read_screen(session.screen());
  EXPECT_EQ(text.rows[0][0], U'I');
  EXPECT_EQ(text.colours[0][0], '2');
  console.select_palette(3);  // also makes 3 the text colour
  console.write_text("J");
  EXPECT_EQ(read_screen(session.screen()).colours[0][1], '3');
}

TEST_F(TextTest, TextModeColoursAndBlinking) {
  console.text_mode(40);
  console.set_colour(13 + 16, 1);
  console.write_text("X");
  const TextCell cell = session.screen().cell(1, 1);
  EXPECT_EQ(cell.ch, 'X');
  EXPECT_EQ(cell.foreground(), 13);
  EXPECT_EQ(cell.background(), 1);
  EXPECT_TRUE(cell.blinking());
  console.clear_screen();
  EXPECT_EQ(session.screen().cell(40, 1).background(), 0);   // outside the screen: a default cell
  EXPECT_EQ(session.screen().cell(25, 40).background(), 1);  // cleared in the current colours
}

}  // namespace
}  // namespace alir
