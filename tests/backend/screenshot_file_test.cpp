// F12's screenshots: the pictures folder as user-dirs.dirs names it, and a
// fresh name for every screenshot.
#include "console/backend/screenshot_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace alir {
namespace {

namespace fs = std::filesystem;

// Builds a small home folder of its own, with a place for user-dirs.dirs and one pictures folder,
// so the real home is never read or written.
class ScreenshotFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(home / ".config");
    fs::create_directories(home / "Images");
  }
  void TearDown() override { fs::remove_all(home); }
  const fs::path home = fs::temp_directory_path() / ("alir-screenshot-test-" + std::to_string(::getpid()));
};

TEST_F(ScreenshotFileTest, ThePicturesFolderIsTheOneUserDirsNamesWhenItExists) {
  struct Case {
    std::string line;
    std::string folder;
  };
  // The folder may be written with $HOME or as a full path, and both must give this same string.
  const std::string images = (home / "Images").string();
  for (const auto& [line, folder] :
       {Case{"XDG_PICTURES_DIR=\"$HOME/Images\"", images}, Case{"XDG_PICTURES_DIR=\"" + images + "\"", images},
        Case{"XDG_PICTURES_DIR=\"$HOME/Missing\"", ""},
        Case{"XDG_PICTURES_DIR=\"$HOME/\"", ""},  // the home folder: none
        Case{"XDG_PICTURES_DIR=\"$(touch x)\"", ""}, Case{"XDG_MUSIC_DIR=\"$HOME/Images\"", ""}}) {
    // Opening the file empties it, so each case sees only its own line after the comment. The line
    // with $(touch x) must name no folder.
    std::ofstream(home / ".config" / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n" << line << "\n";
    EXPECT_EQ(pictures_folder(nullptr, home.c_str()), folder) << line;
  }
  fs::remove(home / ".config" / "user-dirs.dirs");
  // Without the file there is no pictures folder, though Images exists.
  EXPECT_EQ(pictures_folder(nullptr, home.c_str()), "");
}

TEST_F(ScreenshotFileTest, AScreenshotNeverReplacesAnEarlierOne) {
  const RgbImage image{320, 200, std::vector<std::uint32_t>(320 * 200, 0x00AAAA)};
  std::tm when{};
  // tm counts years from 1900 and months from 0, so 126 and 11 give the 202612 in the name below.
  when.tm_year = 126;
  when.tm_mon = 11;
  when.tm_mday = 24;
  when.tm_hour = 14;
  const std::string base = (home / "Images" / "alir-20261224-140000").string();
  // All the calls share one time, so their names collide: the first stays plain and the next ones
  // count from 2.
  EXPECT_EQ(save_screenshot((home / "Images").string(), when, image).path, base + ".png");
  EXPECT_EQ(save_screenshot((home / "Images").string(), when, image).path, base + "-2.png");
  const SavedScreenshot third = save_screenshot((home / "Images").string(), when, image);
  EXPECT_EQ(third.path, base + "-3.png");
  EXPECT_EQ(third.reason, "");
  // A missing folder is not created; the reason says why nothing was saved.
  const SavedScreenshot nowhere = save_screenshot((home / "Missing").string(), when, image);
  EXPECT_EQ(nowhere.reason, "No such file or directory");
  EXPECT_FALSE(fs::exists(nowhere.path));
}

}  // namespace
}  // namespace alir
