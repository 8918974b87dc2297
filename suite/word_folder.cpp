#include "suite/word_folder.h"

namespace alir {

namespace fs = std::filesystem;

std::filesystem::path word_folder(const WordPlaces& places) {
  std::vector<fs::path> folders{places.current};
  if (places.user) folders.push_back(*places.user);
  folders.insert(folders.end(), places.shipped.begin(), places.shipped.end());
  for (const fs::path& folder : folders) {
    std::error_code ec;
    if (fs::is_regular_file(folder / "MOTLST", ec)) return folder;
  }
  return places.current;
}

std::optional<std::filesystem::path> user_word_folder(const char* xdg_data_home, const char* home) {
  // An XDG folder that is not absolute is to be ignored.
  if (xdg_data_home && fs::path(xdg_data_home).is_absolute()) return fs::path(xdg_data_home) / "alir";
  if (home && *home) return fs::path(home) / ".local" / "share" / "alir";
  return std::nullopt;
}

}  // namespace alir
