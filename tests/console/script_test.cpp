// Key scripts, the screen as text and the replay backend.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <streambuf>

#include "console/backend/headless_backend.h"
#include "console/backend/key_script.h"
#include "console/backend/replay.h"
#include "console/console.h"
#include "console/event_log.h"
#include "console/exit_status.h"
#include "console/png_file.h"
#include "console/run_game.h"
#include "console/screen_text.h"

namespace alir {
namespace {

ReplayResult replay_into(std::ostream& errors, const GameEntry& game, const char* script, EventLog* log = nullptr) {
  ReplayOptions options;
  options.errors = &errors;
  options.log = log;
  options.png = write_png;
  return run_replay(game, parse_key_script(script), options);
}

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
  const ScriptOrigin origin{"word_grid", "1.2.3", "sha256:" + std::string(64, 'a'), "none"};
  KeyScriptWriter writer(9 * 3600);
  std::string text = writer.header(origin);
  for (const auto& [at, key] : typed) {
    text += writer.time_to(at - 50);  // time written while it passes adds up with the keys' own waits
    text += writer.key(at, key);
  }
  const KeyScript script = parse_key_script(text + writer.end(6000));
  EXPECT_EQ(script.start_time, 9 * 3600);
  EXPECT_EQ(script.origin, origin);
  VirtualMs at = 0;
  std::vector<std::pair<VirtualMs, KeyStroke>> read;
  for (const auto& command : script.commands) {
    if (command.kind == ScriptCommand::Kind::wait) at += command.ms;
    if (command.kind == ScriptCommand::Kind::key) read.emplace_back(at, command.key);
  }
  EXPECT_EQ(read, typed);
  EXPECT_EQ(at, 6001);
}

// The header is comments to a reader that does not know it, and only its
// own lines before the time are taken for it.
TEST(KeyScriptTest, TheHeaderIsCommentsBeforeTheTime) {
  const std::string header = KeyScriptWriter(8 * 3600).header({"alir", "2.0", "none", "none"});
  EXPECT_EQ(header, "#@ program alir\n#@ version 2.0\n#@ MOTLST none\n#@ PHRASES none\ntime 08:00:00\n");
  const KeyScript script = parse_key_script(
      "#@ program alir\r\n"
      "#@ colour blue\n"       // a field this build does not know
      "#@ version 2.0 beta\n"  // not a field: a comment
      "# MOTLST none\n"
      "time 08:00:00\n"
      "#@ PHRASES none\n"  // after the time: a comment
      "wait 5\n");
  EXPECT_EQ(script.origin, (ScriptOrigin{"alir", "", "", ""}));
  EXPECT_EQ(script.start_time, 8 * 3600);
  EXPECT_EQ(script.commands.size(), 1u);
}

TEST(ScreenTextTest, GraphicsCellsReadAsTheirGlyphsBlanksOrOtherDrawing) {
  std::ostringstream errors;
  HeadlessBackend backend(KeyScript{}, 0, {}, errors);
  Session session(backend);
  Console console(session);
  console.graphics_mode();
  console.set_colour(2);
  console.write_text("Ab");
  console.draw_line(0, 12, 7, 12, 1);  // row 2, column 1: a line
  console.set_pixel(9, 9, 3);          // row 2, column 2: a dot
  console.set_colour(1);
  console.move_cursor(3, 1);
  console.write_text("\xDB");
  const ScreenText text = read_screen(session.screen());
  EXPECT_EQ(text.rows[0].substr(0, 3), U"Ab ");
  EXPECT_EQ(text.colours[0].substr(0, 3), "22.");
  EXPECT_EQ(text.rows[1].substr(0, 3), U"\u2500\u00A4 ");  // a line through the middle is the box character
  EXPECT_EQ(text.rows[2][0], U'\u2588');
  const std::string dump = screen_as_text(session.screen());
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
    bool program_ended;  // else the script ended the run
  };
  for (const auto& [script, status, program_ended] : {
           Case{"until 1 1 \"HELLO\" 100\nkey \"q\"\nuntil exit 100\nexpect mode text80\n", 0, true},
           Case{"until \"HELLO\"\nexpect 1 2 \"HELP\"\n", 90, false},
           Case{"until \"BYE\" 500\n", 90, false},
           Case{"wait 1000\n", 0, false},
           Case{"key \"q\"\nuntil exit 100\nexpect mode graphics\n", 90, true},
       }) {
    std::ostringstream errors;
    const ReplayResult result = replay_into(errors, game, script);
    EXPECT_EQ(result.outcome.has_value(), program_ended) << script;
    EXPECT_EQ(result.status, status) << script;
    EXPECT_EQ(errors.str().empty(), status == 0) << script << errors.str();
    if (status == 90) {
      EXPECT_TRUE(errors.str().starts_with("replay: line ")) << errors.str();
    }
  }
}

// The lines of a script handed out one at a time, as a pipe may, counted.
class LineSource final : public std::streambuf {
 public:
  LineSource(std::function<std::string(long)> line, long count) : line_(std::move(line)), count_(count) {}
  long handed() const { return handed_; }

 protected:
  int_type underflow() override {
    if (handed_ == count_) return traits_type::eof();
    text_ = line_(handed_++);
    setg(text_.data(), text_.data(), text_.data() + text_.size());
    return traits_type::to_int_type(text_[0]);
  }

 private:
  std::function<std::string(long)> line_;
  long count_;
  long handed_ = 0;
  std::string text_;
};

// A script is read as it plays: when a key reaches the game, the script has
// been read a few lines further at most (the next key's), so that a script
// of any length holds a line at a time. Its time of day is read before the
// game starts.
TEST(ReplayTest, AScriptIsReadAsItPlays) {
  constexpr long kKeys = 10000;
  LineSource source(
      [](long n) { return n == 0  ? std::string("time 09:00:00\n")
                          : n % 2 ? "key \"a\"\n"
                                  : "wait 10\n"; },
      1 + 2 * kKeys);
  std::istream in(&source);
  KeyScriptReader reader(in);
  EXPECT_EQ(reader.start_time(), 9 * 3600);
  long keys = 0;
  long most_ahead = 0;
  auto game = [&](Console& console) {
    for (;;) {
      console.poll_until_key();
      ++keys;
      most_ahead = std::max(most_ahead, source.handed() - 2 * keys);  // key k is line 2k
    }
    return 0;
  };
  std::ostringstream errors;
  ReplayOptions options;
  options.errors = &errors;
  const ReplayResult result = run_replay(game, reader, options);
  EXPECT_EQ(result.status, 0) << errors.str();
  EXPECT_GE(keys, kKeys - 1);  // the last is typed as the script ends
  EXPECT_LE(most_ahead, 3);
}

// A mistake met as the script plays stops the run there, naming its line.
TEST(ReplayTest, AMistakeReadAsTheScriptPlaysStopsTheRunAtItsLine) {
  std::istringstream in("key \"a\"\nwait 100\nkey \"b\"\nwait 100\nfrobnicate\nkey \"c\"\nwait 100\n");
  KeyScriptReader reader(in);
  std::string typed;
  auto game = [&typed](Console& console) {
    for (;;) {
      if (auto key = console.poll_key()) typed += static_cast<char>(key->code);
    }
    return 0;
  };
  std::ostringstream errors;
  ReplayOptions options;
  options.errors = &errors;
  const ReplayResult result = run_replay(game, reader, options);
  EXPECT_EQ(result.status, kExitUsage);
  EXPECT_EQ(result.script_error, "line 5: unknown command \"frobnicate\"");
  EXPECT_EQ(typed, "ab");
  EXPECT_EQ(result.end, 200);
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
  const ReplayResult result =
      replay_into(errors, game, "until 1 1 \"A\"\nwait 1000\nexpect 1 1 \"A\"\nuntil 1 1 \"B\" 1100\n");
  EXPECT_EQ(result.status, 0) << errors.str();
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
    const auto game = [&c](Console& console) {
      console.pause_ms(100);
      return c.game_code;
    };
    EXPECT_EQ(replay_into(errors, game, c.script.c_str()).status, c.status) << c.script;
    if (c.error.empty()) {
      EXPECT_EQ(errors.str(), "") << c.script;
    } else {
      EXPECT_TRUE(errors.str().starts_with("replay: line 1: " + c.error)) << c.script << errors.str();
    }
  }
}

// The script keeps its own clock inside a program's long pauses: a wait ends
// at its own deadline, keys and checks take no time, and typed keys come at
// their own gaps.
TEST(ReplayTest, TheScriptKeepsItsClockInsideLongPauses) {
  auto game = [](Console& console) {
    console.graphics_mode();
    for (const char* text : {"ONE", "TWO"}) {
      console.move_cursor(1, 1);
      console.write_text(text);
      console.count_pause(2000);
    }
    return 0;
  };
  std::ostringstream log_text;
  std::ostringstream errors;
  EventLog log(log_text);
  const ReplayResult result = replay_into(errors, game,
                                          "wait 500\nexpect 1 1 \"ONE\"\nwait 500\nwait 500\n"
                                          "type \"ab\" 20\nwait 460\nexpect 1 1 \"ONE\"\n"
                                          "wait 500\nexpect 1 1 \"TWO\"\nwait 1020\n",
                                          &log);
  EXPECT_EQ(result.status, 0) << errors.str();
  EXPECT_EQ(result.end, 3500);
  const std::string keys = log_text.str().substr(log_text.str().find("1500 key"));
  EXPECT_TRUE(keys.starts_with("1500 key 97\n1520 key 98\n")) << log_text.str();
  EXPECT_TRUE(log_text.str().ends_with("3500 stop\n")) << log_text.str();
}

// until counts on from the moment its text is seen, not from when it began.
TEST(ReplayTest, UntilCountsOnFromTheMomentItsTextIsSeen) {
  auto game = [](Console& console) {
    console.graphics_mode();
    console.count_pause(700);
    console.write_text("GO");
    console.count_pause(5000);
    return 0;
  };
  std::ostringstream log_text;
  std::ostringstream errors;
  EventLog log(log_text);
  const ReplayResult result = replay_into(errors, game, "until \"GO\" 1000\nwait 300\nkey \"x\"\n", &log);
  EXPECT_EQ(result.status, 0) << errors.str();
  EXPECT_NE(log_text.str().find("\n1000 key 120\n"), std::string::npos) << log_text.str();
}

}  // namespace
}  // namespace alir
