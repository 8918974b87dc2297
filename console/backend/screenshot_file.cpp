#include "console/backend/screenshot_file.h"

#include <filesystem>
#include <fstream>

#include "console/png_file.h"

namespace alir {

std::string pictures_folder(const char* xdg_config_home, const char* home) {
  const std::string home_dir = home ? home : "";
  std::string config = xdg_config_home && *xdg_config_home == '/' ? xdg_config_home : "";
  if (config.empty() && !home_dir.empty()) config = home_dir + "/.config";
  if (config.empty()) return {};
  std::ifstream dirs(config + "/user-dirs.dirs");
  std::string line, folder;
  // Lines of the form XDG_PICTURES_DIR="$HOME/Images" or ="/absolute/path";
  // the file is read, never run.
  const std::string key = "XDG_PICTURES_DIR=\"";
  while (std::getline(dirs, line)) {
    if (!line.starts_with(key) || !line.ends_with("\"")) continue;
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    if (value.starts_with("$HOME")) {
      if (home_dir.empty()) continue;
      value = home_dir + value.substr(5);
    }
    if (value.starts_with("/")) folder = value;
  }
  std::error_code ec;
  // A folder set to the home folder itself means none.
  if (folder.empty() || !std::filesystem::is_directory(folder, ec) ||
      std::filesystem::equivalent(folder, home_dir, ec)) {
    return {};
  }
  return folder;
}

SavedScreenshot save_screenshot(const std::string& folder, const std::tm& when, const RgbImage& image) {
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "alir-%Y%m%d-%H%M%S", &when);
  const std::string base = (folder.empty() ? std::string() : folder + "/") + stamp;
  SavedScreenshot saved;
  std::error_code ec;
  for (int n = 1;; ++n) {
    saved.path = base + (n == 1 ? std::string() : "-" + std::to_string(n)) + ".png";
    if (!std::filesystem::exists(saved.path, ec)) break;
  }
  // Made new, never over a file: one that appeared meanwhile is a failure.
  saved.reason = write_new_png(saved.path, image);
  return saved;
}

}  // namespace alir
