// The folder the suite runs the games in: the games read MOTLST from the
// current folder, and the installed suite is mostly started from a desktop
// menu, where the current folder is the home folder.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace alir {

struct WordPlaces {
  std::filesystem::path current;               // the folder the suite was started in
  std::optional<std::filesystem::path> user;   // the player's own data folder for alir
  std::vector<std::filesystem::path> shipped;  // where an installed MOTLST may stand
};

// The first of: the current folder, the user's folder, the shipped folders,
// that holds MOTLST; the current folder when none does (the games then say
// that the list is missing).
std::filesystem::path word_folder(const WordPlaces& places);

// The user's folder: $XDG_DATA_HOME/alir, or ~/.local/share/alir.
std::optional<std::filesystem::path> user_word_folder(const char* xdg_data_home, const char* home);

}  // namespace alir
