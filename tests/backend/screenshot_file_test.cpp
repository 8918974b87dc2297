// F12's screenshots: the pictures folder as xdg-user-dir PICTURES finds it,
// a numbered name for every screenshot, and the window's 4:3 picture.
#include "console/backend/screenshot_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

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

TEST_F(ScreenshotFileTest, ThePicturesFolderIsTheOneUserDirsNamesElseTheHomeFolder) {
  struct Case {
    std::string line;
    std::string folder;
  };
  const std::string images = (home / "Images").string();
  for (const auto& [line, folder] :
       {Case{"XDG_PICTURES_DIR=\"$HOME/Images\"", images}, Case{"XDG_PICTURES_DIR=\"" + images + "/\"", images},
        Case{"XDG_PICTURES_DIR=\"$HOME/Missing\"", home.string() + "/Missing"},  // said when saving fails
        Case{"XDG_PICTURES_DIR=\"$HOME/\"", home.string()}, Case{"XDG_PICTURES_DIR=\"\"", home.string()},
        Case{"XDG_PICTURES_DIR=\"$(touch x)\"", home.string()}, Case{"XDG_PICTURES_DIR=\"Images\"", home.string()},
        Case{"XDG_MUSIC_DIR=\"$HOME/Images\"", home.string()}}) {
    std::ofstream(home / ".config" / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n" << line << "\n";
    EXPECT_EQ(pictures_folder(nullptr, home.c_str()), folder) << line;
  }
  // Where XDG_CONFIG_HOME says, when it is a path from the root.
  fs::rename(home / ".config", home / "elsewhere");
  EXPECT_EQ(pictures_folder((home / "elsewhere").c_str(), home.c_str()), home.string());
  std::ofstream(home / "elsewhere" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Images\"\n";
  EXPECT_EQ(pictures_folder((home / "elsewhere").c_str(), home.c_str()), images);
  EXPECT_EQ(pictures_folder(nullptr, home.c_str()), home.string()) << "no user-dirs.dirs in ~/.config";
  EXPECT_EQ(pictures_folder(nullptr, nullptr), "");
}

// The width and height a PNG file's header gives.
std::pair<int, int> png_size(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  if (bytes.size() < 24) return {};
  auto at = [&](std::size_t i) {
    return static_cast<int>(static_cast<unsigned char>(bytes[i]) << 24 |
                            static_cast<unsigned char>(bytes[i + 1]) << 16 |
                            static_cast<unsigned char>(bytes[i + 2]) << 8 | static_cast<unsigned char>(bytes[i + 3]));
  };
  return {at(16), at(20)};
}

TEST_F(ScreenshotFileTest, EveryScreenshotIsNumberedAndNoneReplacesAnEarlierOne) {
  const RgbImage frame{320, 200, std::vector<std::uint32_t>(320 * 200, 0x00AAAA)};
  std::tm when{};
  when.tm_year = 126;
  when.tm_mon = 11;
  when.tm_mday = 24;
  when.tm_hour = 14;
  const std::string base = (home / "Images" / "alir-20261224-140000").string();
  for (const std::string n : {"1", "2", "3"}) {
    const SavedScreenshot saved = save_screenshot((home / "Images").string(), when, frame);
    EXPECT_EQ(saved.path, base + "-" + n + ".png");
    EXPECT_EQ(saved.reason, "");
    EXPECT_EQ(png_size(saved.path), std::pair(kScreenshotWidth, kScreenshotHeight));
  }
  const SavedScreenshot nowhere = save_screenshot((home / "Missing").string(), when, frame);
  EXPECT_EQ(nowhere.reason, "No such file or directory");
  EXPECT_FALSE(fs::exists(nowhere.path));
}

TEST(ScreenshotPicture, IsTheWindowsFourByThreeShapeAtWholePixels) {
  // source_column: the frame's column that a column of the picture shows.
  struct Case {
    int width;
    int (*source_column)(int x);
  };
  for (const auto& [width, source_column] : {
           // Graphics and 40 columns: each pixel 5 wide.
           Case{320, [](int x) { return x / 5; }},
           // 80 columns: pixels by turns 3 and 2 wide, two to 5 columns.
           Case{640, [](int x) { return 2 * (x / 5) + (x % 5 >= 3 ? 1 : 0); }},
       }) {
    RgbImage frame{width, 200, {}};
    for (int i = 0; i < width * 200; ++i) frame.pixels.push_back(static_cast<std::uint32_t>(i));
    const RgbImage picture = screenshot_picture(frame);
    ASSERT_EQ(picture.width, 1600);
    ASSERT_EQ(picture.height, 1200);
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        // Each pixel 6 high.
        const auto expected = static_cast<std::uint32_t>((y / 6) * width + source_column(x));
        ASSERT_EQ(picture.pixels[static_cast<std::size_t>(y * 1600 + x)], expected)
            << width << " wide, at " << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace alir
