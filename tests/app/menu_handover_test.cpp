// The start of MENU.EXE when ESC is pressed in a number answer: where the
// program is looked for, and what the player sees when it cannot start.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/chain.h"
#include "console/backend/headless_backend.h"
#include "console/screen_text.h"

namespace alir {
namespace {

namespace fs = std::filesystem;

class MenuHandover : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "alir-chain-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path make_file(const std::string& name, const std::string& bytes, bool executable) {
    const fs::path path = folder_ / name;
    std::ofstream(path) << bytes;
    ::chmod(path.c_str(), executable ? 0755 : 0644);
    return path;
  }

  fs::path folder_;
};

TEST_F(MenuHandover, LooksBesideTheProgramOnly) {
  struct Case {
    std::string setup;  // what stands beside the program as MENU.EXE
    std::string problem;
  };
  const std::vector<Case> cases{
      {"none", "it is missing"},
      {"folder", "it is not a program file"},
      {"plain file", "it is not executable"},
      {"program", ""},
  };
  for (const Case& c : cases) {
    fs::remove_all(folder_ / "MENU.EXE");
    if (c.setup == "folder") fs::create_directory(folder_ / "MENU.EXE");
    if (c.setup == "plain file") make_file("MENU.EXE", "#!/bin/sh\n", false);
    if (c.setup == "program") make_file("MENU.EXE", "#!/bin/sh\n", true);
    const ChainTarget target = find_beside(folder_, "MENU.EXE");
    EXPECT_EQ(target.path, folder_ / "MENU.EXE") << c.setup;
    EXPECT_EQ(target.problem, c.problem) << c.setup;
  }
}

TEST_F(MenuHandover, NeverFallsBackToTheCurrentFolder) {
  // A MENU.EXE in the current folder is not taken when the program's own folder is unknown.
  make_file("MENU.EXE", "#!/bin/sh\n", true);
  const fs::path previous = fs::current_path();
  fs::current_path(folder_);
  const ChainTarget unknown = find_beside({}, "MENU.EXE");
  const ChainTarget relative = find_beside("bin", "MENU.EXE");
  fs::current_path(previous);
  EXPECT_EQ(unknown.problem, "the folder of this program is unknown");
  EXPECT_EQ(relative.problem, "the folder of this program is unknown");
}

TEST_F(MenuHandover, AStartThatFailsComesBackWithTheReason) {
  // Executable, but not a program the system can start: exec fails and returns.
  const fs::path path = make_file("MENU.EXE", "MZ\x90\x00 not a program here", true);
  EXPECT_EQ(find_beside(folder_, "MENU.EXE").problem, "");
  const std::string reason = exec_program(path);
  EXPECT_FALSE(reason.empty());
  const std::string text = chain_failure_text("series_spot", {path, reason});
  EXPECT_EQ(text, "series_spot: cannot start " + path.string() + ": " + reason);
}

TEST_F(MenuHandover, TheFailureIsShownOnTheScreen) {
  std::ostringstream errors;
  HeadlessBackend backend(parse_key_script("wait 600000\n"), 12 * 3600, {}, errors);
  Session session(backend);
  Console console(session);
  console.graphics_mode();
  show_chain_failure(console, "MENU.EXE", {folder_ / "MENU.EXE", "it is missing"});
  const std::string screen = screen_as_text(session.screen());
  EXPECT_EQ(session.screen().mode(), ScreenMode::text80);
  EXPECT_NE(screen.find(" Impossible de lancer MENU.EXE :"), std::string::npos) << screen;
  EXPECT_NE(screen.find(" " + (folder_ / "MENU.EXE").string()), std::string::npos);
  EXPECT_NE(screen.find(" it is missing"), std::string::npos);
  EXPECT_NE(screen.find(" Appuyez sur une touche."), std::string::npos);
}

}  // namespace
}  // namespace alir
