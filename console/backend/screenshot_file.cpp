#include "console/backend/screenshot_file.h"

#include <filesystem>
#include <fstream>

#include "console/backend/window_picture.h"
#include "console/png_file.h"

namespace alir {

std::string pictures_folder(const char* xdg_config_home, const char* home) {
  const std::string home_dir = home ? home : "";
  std::string config = xdg_config_home && *xdg_config_home == '/' ? xdg_config_home : "";
  if (config.empty() && !home_dir.empty()) config = home_dir + "/.config";
  std::string folder;
  if (!config.empty()) {
    std::ifstream dirs(config + "/user-dirs.dirs");
    std::string line;
    // Lines of the form XDG_PICTURES_DIR="$HOME/Images" or ="/absolute/path",
    // the last one counting; the file is read, never run.
    const std::string key = "XDG_PICTURES_DIR=\"";
    while (std::getline(dirs, line)) {
      if (!line.starts_with(key) || !line.ends_with("\"")) continue;
      std::string value = line.substr(key.size(), line.size() - key.size() - 1);
      if (value.starts_with("$HOME")) {
        if (home_dir.empty()) continue;
        value = home_dir + value.substr(5);
      }
      if (value.empty() || value.starts_with("/")) folder = value;
    }
  }
  if (folder.empty()) folder = home_dir;
  while (folder.size() > 1 && folder.ends_with("/")) folder.pop_back();
  return folder;
}

RgbImage screenshot_picture(const RgbImage& frame) {
  // The window's own scaling, into a window of exactly the picture's size.
  WindowCanvas canvas;
  canvas.draw_all(frame, kScreenshotWidth, kScreenshotHeight, false);
  return canvas.image();
}

SavedScreenshot save_screenshot(const std::string& folder, const std::tm& when, const RgbImage& frame) {
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "alir-%Y%m%d-%H%M%S", &when);
  const std::string base = folder + "/" + stamp;
  SavedScreenshot saved;
  std::error_code ec;
  for (int n = 1;; ++n) {
    saved.path = base + "-" + std::to_string(n) + ".png";
    if (!std::filesystem::exists(saved.path, ec)) break;
  }
  // Made new, never over a file: one that appeared meanwhile is a failure.
  saved.reason = write_new_png(saved.path, screenshot_picture(frame));
  return saved;
}

}  // namespace alir
