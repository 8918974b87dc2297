// Where F12 puts its screenshots, and under which name.
#pragma once

#include <ctime>
#include <string>

#include "console/render.h"

namespace alir {

// The player's pictures folder, as the desktop names it (XDG_PICTURES_DIR in
// user-dirs.dirs of $XDG_CONFIG_HOME, by default ~/.config), when it is set
// and exists; else empty: the current folder.
std::string pictures_folder(const char* xdg_config_home, const char* home);

struct SavedScreenshot {
  std::string path;    // the file written, or the one it failed on
  std::string reason;  // empty when written
};

// Writes image into folder (empty: the current one) as
// alir-YYYYMMDD-HHMMSS.png, or with -2, -3 ... when that name is taken: an
// earlier screenshot is never overwritten.
SavedScreenshot save_screenshot(const std::string& folder, const std::tm& when, const RgbImage& image);

}  // namespace alir
