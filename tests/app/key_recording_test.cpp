// --record: what is on disk at every moment of a session replays up to that
// moment; its header names the program and the lists in use at the first
// key; an earlier recording is kept until the first key; a file that cannot
// be written is said once and fails the session.
#include "app/key_recording.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "console/console.h"
#include "tests/console/test_backend.h"

namespace alir {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string.
std::string contents(const fs::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The keys of a key script with their times, and the time it runs to.
struct Replayed {
  std::vector<std::pair<VirtualMs, KeyStroke>> keys;
  VirtualMs end = 0;
};

// Adds up the waits and stamps each key with the sum so far: "wait 600", a key, "wait 1400", a key
// gives keys at 600 and 2000. Other commands, such as time, change nothing here.
Replayed replayed(const std::string& text) {
  Replayed r;
  for (const auto& command : parse_key_script(text).commands) {
    if (command.kind == ScriptCommand::Kind::wait) r.end += command.ms;
    if (command.kind == ScriptCommand::Kind::key) r.keys.emplace_back(r.end, command.key);
  }
  return r;
}

// The header of a recording by word_recall 1.0 with a MOTLST of one record
// (printf 'CHAT      ' | sha256sum) and no PHRASES.
constexpr const char* kHeader =
    "#@ program word_recall\n#@ version 1.0\n"
    "#@ MOTLST sha256:176eb0283cf4c53d39bcbc773eb04289e31324ee35cb4b2adbda0fb8636609ab\n#@ PHRASES none\n"
    "time 12:00:00\n";
const ProgramBuild kProgram{"word_recall", "1.0"};

class KeyRecordingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(path) << "time 08:00:00\nkey \"x\"\n";  // an earlier recording
    fs::create_directory(lists);
    std::ofstream(lists / "MOTLST") << "CHAT      ";
  }
  void TearDown() override {
    fs::remove(path);
    fs::remove_all(lists);
  }
  const fs::path path = fs::temp_directory_path() / ("alir-key-recording-" + std::to_string(::getpid()) + ".keys");
  const fs::path lists = fs::temp_directory_path() / ("alir-key-recording-lists-" + std::to_string(::getpid()));
};

TEST_F(KeyRecordingTest, WhatIsWrittenReplaysUpToTheLastSecond) {
  std::string reason;
  auto file = KeyRecordingFile::open(path.string(), reason);
  ASSERT_TRUE(file) << reason;
  testing::TestBackend window;
  std::vector<std::string> failures;
  Session session(window);
  KeyRecording recording(*file, session, kProgram, [&](const std::string& why) { failures.push_back(why); });
  session.set_key_recorder(&recording);
  Console console(session);
  session.set_data_folder(lists.string());  // as the suite finds its lists once it runs
  window.type_at(600, char_key('a'));
  window.type_at(2000, extended_key(keys::kScanUp));
  auto run_to = [&](VirtualMs t) {
    while (session.now() < t) console.pause_ms(100);
  };
  run_to(500);
  EXPECT_EQ(contents(path), "time 08:00:00\nkey \"x\"\n") << "kept until the session has a key";
  run_to(600);
  EXPECT_EQ(contents(path), std::string(kHeader) + "wait 600\nkey \"a\"\n");
  run_to(5000);  // the time written follows within a second
  Replayed now = replayed(contents(path));
  EXPECT_EQ(now.keys, (std::vector<std::pair<VirtualMs, KeyStroke>>{{600, char_key('a')}, {2000, extended_key(72)}}));
  EXPECT_GT(now.end, 4000);
  EXPECT_LE(now.end, 5000);
  ASSERT_TRUE(recording.finish(session.now()));
  EXPECT_EQ(replayed(contents(path)).end, session.now() + 1);
  EXPECT_TRUE(failures.empty());
}

TEST_F(KeyRecordingTest, ASessionWithNoKeyIsWrittenAtItsEnd) {
  std::string reason;
  auto file = KeyRecordingFile::open(path.string(), reason);
  ASSERT_TRUE(file) << reason;
  testing::TestBackend window;
  Session session(window);
  session.set_data_folder(lists.string());
  KeyRecording recording(*file, session, kProgram, [](const std::string& why) { ADD_FAILURE() << why; });
  session.set_key_recorder(&recording);
  Console console(session);
  console.pause_ms(3000);
  EXPECT_EQ(contents(path), "time 08:00:00\nkey \"x\"\n");
  ASSERT_TRUE(recording.finish(session.now()));
  EXPECT_EQ(contents(path), kHeader + ("wait " + std::to_string(session.now() + 1) + "\n"));
}

TEST_F(KeyRecordingTest, AFileThatCannotBeWrittenIsSaidOnceAndFailsTheSession) {
  std::string reason;
  EXPECT_FALSE(KeyRecordingFile::open("/nonexistent-alir-folder/r.keys", reason));
  EXPECT_EQ(reason, "No such file or directory");
  auto full = KeyRecordingFile::open("/dev/full", reason);
  ASSERT_TRUE(full) << reason;
  testing::TestBackend window;
  std::vector<std::string> failures;
  Session session(window);
  KeyRecording recording(*full, session, kProgram, [&](const std::string& why) { failures.push_back(why); });
  session.set_key_recorder(&recording);
  Console console(session);
  window.type_at(100, char_key('a'));
  window.type_at(200, char_key('b'));
  console.pause_ms(2500);
  EXPECT_EQ(console.poll_key(), char_key('a')) << "the game goes on";
  EXPECT_FALSE(recording.finish(session.now()));
  EXPECT_EQ(failures, std::vector<std::string>{"No space left on device"});
}

}  // namespace
}  // namespace alir
