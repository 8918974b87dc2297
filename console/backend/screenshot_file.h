// Where F12 puts its screenshots, under which name, and at which size.
#pragma once

#include <ctime>
#include <string>

#include "console/render.h"

namespace alir {

// The player's pictures folder, as xdg-user-dir PICTURES finds it:
// XDG_PICTURES_DIR in user-dirs.dirs of $XDG_CONFIG_HOME (by default
// ~/.config), else the home folder itself; empty only with no home folder.
std::string pictures_folder(const char* xdg_config_home, const char* home);

// The window's 4:3 picture at whole pixels: each pixel of the 320x200
// screen 5 wide and 6 high (of the 80-column screen, 6 high and by turns 3
// and 2 wide, a cell 20 wide).
constexpr int kScreenshotWidth = 1600;
constexpr int kScreenshotHeight = 1200;
RgbImage screenshot_picture(const RgbImage& frame);

struct SavedScreenshot {
  std::string path;    // the file written, or the one it failed on
  std::string reason;  // empty when written
};

// Writes the screenshot_picture of frame into folder as
// alir-YYYYMMDD-HHMMSS-N.png, N from 1 up to the first name not taken: an
// earlier screenshot is never overwritten.
SavedScreenshot save_screenshot(const std::string& folder, const std::tm& when, const RgbImage& frame);

}  // namespace alir
