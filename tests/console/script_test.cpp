// Key scripts, the screen as text and the replay backend.
#include <gtest/gtest.h>

#include <sstream>

#include "console/backend/headless_backend.h"
#include "console/backend/key_script.h"
#include "console/console.h"
#include "console/run_game.h"
#include "console/screen_text.h"

namespace alir {
namespace {

TEST(KeyScriptTest, CommandsAndKeys) {
  const KeyScript script = parse_key_script(
      "time 08:30:05\n"
      "# a comment\n"
      "key ENTER ESC CTRL-L F1 F12 UP 65 \"e\"   # trailing comment\n"
      "type \"a\\r\\\\\\x82\" 40\n"
      "until 22 3 \"Quel est\" 1500\n"
      "until \"Tres\"\n"
      "until exit\n"
      "expect mode text80\n"
      "expect-not 1 1 \"\\xDB\"\n");
  EXPECT_EQ(script.start_time, 8 * 3600 + 30 * 60 + 5);
  const auto& c = script.commands;
  std::vector<KeyStroke> keys;
  for (const auto& command : c) {
    if (command.kind == ScriptCommand::Kind::key) keys.push_back(command.key);
  }
  const std::vector<KeyStroke> expected{char_key(13),      char_key(27),     char_key(12),   extended_key(59),
                                        extended_key(134), extended_key(72), char_key(65),   char_key('e'),
                                        char_key('a'),     char_key(13),     char_key('\\'), char_key(0x82)};
  EXPECT_EQ(keys, expected);
  const auto until =
      std::find_if(c.begin(), c.end(), [](const auto& x) { return x.kind == ScriptCommand::Kind::until_text; });
  ASSERT_NE(until, c.end());
  EXPECT_EQ(until->row, 22);
  EXPECT_EQ(until->col, 3);
  EXPECT_EQ(until->ms, 1500);
  EXPECT_EQ(until->text, U"Quel est");
  EXPECT_EQ(c.back().text, U"\u2588");  // \xDB is the full block of the PC's characters
  EXPECT_EQ(std::count_if(c.begin(), c.end(), [](const auto& x) { return x.kind == ScriptCommand::Kind::wait; }), 3);
}

TEST(KeyScriptTest, MistakesNameTheirLine) {
  for (const char* bad : {"wait\n", "key NOPE\n", "key 256\n", "until 30 1 \"x\"\n", "type abc\n", "frobnicate\n",
                          "key \"ab\"\n", "expect mode vga\n", "type \"unclosed\n", "key ENTER\ntime 10:00:00\n"}) {
    try {
      parse_key_script(std::string("# first\n") + bad);
      ADD_FAILURE() << "accepted: " << bad;
    } catch (const ScriptError& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with("line 2:") || std::string(e.what()).starts_with("line 3:"))
          << bad << ": " << e.what();
    }
  }
}

TEST(KeyScriptTest, AFileThatIsNotUtf8SaysSo) {
  struct Case {
    std::string line;
    std::string error;
  };
  for (const auto& [line, error] : {Case{"type \"caf\xE9\"\n", "byte 0xE9, column 10"},  // Latin-1
                                    Case{"type \"\xC3\"\n", "byte 0xC3, column 7"},      // a character cut short
                                    Case{"# \x82 in a comment\n", "byte 0x82, column 3"}}) {
    try {
      parse_key_script("wait 1\n" + line);
      ADD_FAILURE() << "accepted: " << line;
    } catch (const ScriptError& e) {
      EXPECT_EQ(std::string(e.what()), "line 2: the file is not UTF-8 text (" + error + "): save it as UTF-8") << line;
    }
  }
  EXPECT_EQ(parse_key_script("type \"caf\xC3\xA9\"\n").commands.back().key, char_key(130));  // é, UTF-8
}

TEST(KeyScriptTest, ARecordedSessionReadsBackToTheSameKeys) {
  const std::vector<std::pair<VirtualMs, KeyStroke>> typed{
      {0, char_key('a')}, {120, char_key('"')}, {120, extended_key(72)}, {5000, char_key(13)}, {5001, char_key(0x82)}};
  KeyScriptWriter writer(9 * 3600);
  std::string text = writer.header();
  for (const auto& [at, key] : typed) {
    text += writer.time_to(at - 50);  // time written while it passes adds up with the keys' own waits
    text += writer.key(at, key);
  }
  const KeyScript script = parse_key_script(text + writer.end(6000));
  EXPECT_EQ(script.start_time, 9 * 3600);
  VirtualMs at = 0;
  std::vector<std::pair<VirtualMs, KeyStroke>> read;
  for (const auto& command : script.commands) {
    if (command.kind == ScriptCommand::Kind::wait) at += command.ms;
    if (command.kind == ScriptCommand::Kind::key) read.emplace_back(at, command.key);
  }
  EXPECT_EQ(read, typed);
  EXPECT_EQ(at, 6001);
}

TEST(ScreenTextTest, GraphicsCellsReadAsTheirGlyphsBlanksOrOtherDrawing) {
  std::ostringstream errors;
  HeadlessBackend backend(KeyScript{}, 0, {}, errors);
  Console console(backend);
  console.graphics_mode();
  console.set_colour(2);
  console.write_text("Ab");
  console.draw_line(0, 12, 7, 12, 1);  // row 2, column 1: a line
  console.set_pixel(9, 9, 3);          // row 2, column 2: a dot
  console.set_colour(1);
  console.move_cursor(3, 1);
  console.write_text("\xDB");
  const ScreenText text = read_screen(console.screen());
  EXPECT_EQ(text.rows[0].substr(0, 3), U"Ab ");
  EXPECT_EQ(text.colours[0].substr(0, 3), "22.");
  EXPECT_EQ(text.rows[1].substr(0, 3), U"\u2500\u00A4 ");  // a line through the middle is the box character
  EXPECT_EQ(text.rows[2][0], U'\u2588');
  const std::string dump = screen_as_text(console.screen());
  EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), 51);
}

TEST(ReplayTest, ChecksFailWithTheirLineAndTheScriptRunningOutStopsTheRun) {
  auto game = [](Console& console) {
    console.graphics_mode();
    console.write_text("HELLO");
    for (;;) {
      if (auto key = console.poll_key(); key && key->code == 'q') console.end_program();
    }
    return 0;
  };
  struct Case {
    const char* script;
    int status;
    GameOutcome::Kind kind;
  };
  for (const auto& [script, status, kind] : {
           Case{"until 1 1 \"HELLO\" 100\nkey \"q\"\nuntil exit 100\nexpect mode text80\n", 0,
                GameOutcome::Kind::exited},
           Case{"until \"HELLO\"\nexpect 1 2 \"HELP\"\n", 90, GameOutcome::Kind::replay_stopped},
           Case{"until \"BYE\" 500\n", 90, GameOutcome::Kind::replay_stopped},
           Case{"wait 1000\n", 0, GameOutcome::Kind::replay_stopped},
           Case{"key \"q\"\nuntil exit 100\nexpect mode graphics\n", 90, GameOutcome::Kind::exited},
       }) {
    std::ostringstream errors;
    HeadlessBackend backend(parse_key_script(script), 0, {}, errors);
    Console console(backend);
    const GameOutcome outcome = run_game(console, game);
    EXPECT_EQ(outcome.kind, kind) << script;
    EXPECT_EQ(backend.exit_status(outcome), status) << script;
    EXPECT_EQ(errors.str().empty(), status == 0) << script << errors.str();
    if (status == 90) {
      EXPECT_TRUE(errors.str().starts_with("replay: line ")) << errors.str();
    }
  }
}

TEST(ReplayTest, TextShownForALongPauseIsSeenFromItsFirstMoment) {
  auto game = [](Console& console) {
    console.graphics_mode();
    console.write_text("A");
    console.count_pause(2000);
    console.move_cursor(1, 1);
    console.write_text("B");
    console.count_pause(2000);
    return 0;
  };
  std::ostringstream errors;
  HeadlessBackend backend(parse_key_script("until 1 1 \"A\"\nwait 1000\nexpect 1 1 \"A\"\nuntil 1 1 \"B\" 1100\n"), 0,
                          {}, errors);
  Console console(backend);
  EXPECT_EQ(backend.exit_status(run_game(console, game)), 0) << errors.str();
}

TEST(ReplayTest, AScreenOrPictureThatCannotBeWrittenIsReportedAndFailsTheRun) {
  struct Case {
    std::string script;
    int game_code;
    int status;
    std::string error;
  };
  const std::string nowhere = "/nonexistent-alir-folder/s";
  const Case cases[] = {
      {"screen " + nowhere + ".txt\n", 0, 2, "cannot write " + nowhere + ".txt: No such file or directory"},
      {"png " + nowhere + ".png\n", 0, 2, "cannot write " + nowhere + ".png: No such file or directory"},
      {"screen /dev/full\n", 0, 2, "cannot write /dev/full: No space left on device"},
      {"png /dev/full\n", 0, 2, "cannot write /dev/full: No space left on device"},
      {"png /dev/full\nuntil exit\n", 5, 5, "cannot write /dev/full"},  // the game's own failure stays its status
      {"screen /dev/null\npng /dev/null\n", 0, 0, ""},
  };
  for (const Case& c : cases) {
    std::ostringstream errors;
    HeadlessBackend backend(parse_key_script(c.script), 0, {}, errors);
    Console console(backend);
    const GameOutcome outcome = run_game(console, [&c](Console& game) {
      game.pause_ms(100);
      return c.game_code;
    });
    EXPECT_EQ(backend.exit_status(outcome), c.status) << c.script;
    if (c.error.empty()) {
      EXPECT_EQ(errors.str(), "") << c.script;
    } else {
      EXPECT_TRUE(errors.str().starts_with("replay: line 1: " + c.error)) << c.script << errors.str();
    }
  }
}

}  // namespace
}  // namespace alir
