// The command line of a program: an output file that cannot be written is
// reported, before the game starts when it can be, and the program ends
// with status 2.
#include "app/program_main.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace alir {
namespace {

namespace fs = std::filesystem;

// A file of this process's own in the temporary folder, so that two test
// runs at once do not write each other's files.
fs::path own_temp(const std::string& name) {
  return fs::temp_directory_path() / (std::to_string(::getpid()) + "-" + name);
}

struct Outcome {
  int status = 0;
  bool played = false;
};

Outcome run_program(std::vector<std::string> args) {
  args.insert(args.begin(), "word_recall");
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  Outcome run;
  run.status = program_main(static_cast<int>(args.size()), argv.data(), "word_recall", [&run](Console&) {
    run.played = true;
    return 0;
  });
  return run;
}

TEST(ProgramMainTest, AnOutputFileThatCannotBeWrittenStopsBeforeTheGame) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  const fs::path script = own_temp("alir-program-main-test.txt");
  std::ofstream(script) << "wait 10\n";
  const std::string nowhere = "/nonexistent-alir-folder/out.txt";
  struct Case {
    std::vector<std::string> args;
  };
  for (const auto& [args] :
       {Case{{"--replay", script.string(), "--log", nowhere}}, Case{{"--log", nowhere}}, Case{{"--record", nowhere}}}) {
    ::testing::internal::CaptureStderr();
    const Outcome run = run_program(args);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(run.status, 2) << args[0] << " " << errors;
    EXPECT_FALSE(run.played) << args[0];
    EXPECT_NE(errors.find("cannot write " + nowhere), std::string::npos) << errors;
  }
  const Outcome fine = run_program({"--replay", script.string(), "--log", own_temp("alir-log.txt").string()});
  EXPECT_EQ(fine.status, 0);
  EXPECT_TRUE(fine.played);
  fs::remove(script);
  fs::remove(own_temp("alir-log.txt"));
}

TEST(ProgramMainTest, AnOutputLostDuringTheRunFailsIt) {
  const fs::path script = own_temp("alir-program-main-outputs.txt");
  std::ofstream(script) << "wait 10\n";
  const std::string nowhere = "/nonexistent-alir-folder/out";
  struct Case {
    std::string option;
    std::string path;
    std::string reason;
  };
  for (const auto& [option, path, reason] :
       {Case{"--log", "/dev/full", "No space left on device"}, Case{"--screen", "/dev/full", "No space left on device"},
        Case{"--png", "/dev/full", "No space left on device"}, Case{"--screen", nowhere, "No such file or directory"},
        Case{"--png", nowhere, "No such file or directory"}}) {
    ::testing::internal::CaptureStderr();
    const Outcome run = run_program({"--replay", script.string(), option, path});
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(run.status, 2) << option << " " << path;
    EXPECT_TRUE(run.played);
    EXPECT_EQ(errors, "word_recall: cannot write " + path + ": " + reason + "\n");
  }
  fs::remove(script);
}

TEST(ProgramMainTest, AKeyScriptThatCannotBeReadIsReported) {
  for (const std::string& script :
       {fs::temp_directory_path().string(), std::string("/nonexistent-alir-folder/s.txt")}) {
    ::testing::internal::CaptureStderr();
    const Outcome run = run_program({"--replay", script});
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(run.status, 2) << script;
    EXPECT_FALSE(run.played) << script;
    EXPECT_NE(errors.find("cannot read the key script " + script), std::string::npos) << errors;
  }
}

// A mistake in the header is said before the game starts; one further on
// when the script, read as it plays, reaches it.
TEST(ProgramMainTest, AMistakeInTheKeyScriptNamesItsLine) {
  const fs::path script = own_temp("alir-program-main-mistake.txt");
  struct Case {
    std::string text;
    bool played;
    std::string error;
  };
  for (const auto& [text, played, error] :
       {Case{"time 99:00:00\nwait 10\n", false, "line 1: expected HH:MM:SS"},
        Case{"wait 10\nkey \"x\"\nfrobnicate\n", true, "line 3: unknown command \"frobnicate\""}}) {
    std::ofstream(script) << text;
    ::testing::internal::CaptureStderr();
    const Outcome run = run_program({"--replay", script.string()});
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(run.status, 2) << text;
    EXPECT_EQ(run.played, played) << text;
    EXPECT_EQ(errors, "word_recall: " + script.string() + ": " + error + "\n");
  }
  fs::remove(script);
}

// A script recorded by another build is said on standard error, and replays.
TEST(ProgramMainTest, AScriptRecordedElsewhereIsSaidAndReplayed) {
  const fs::path script = own_temp("alir-program-main-origin.txt");
  std::ofstream(script) << "#@ program word_recall\n#@ version 0.0.1\ntime 10:00:00\nkey \"x\"\nwait 10\n";
  ::testing::internal::CaptureStderr();
  const Outcome run = run_program({"--replay", script.string()});
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.played);
  EXPECT_TRUE(errors.starts_with("replay: warning: recorded by word_recall 0.0.1, replayed by word_recall ")) << errors;
  fs::remove(script);
}

}  // namespace
}  // namespace alir
