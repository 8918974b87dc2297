// Where the suite's games find their lists: the games read MOTLST (and
// phrase_rebuild PHRASES) from their folder, and the installed suite is
// mostly started from a desktop menu, where the current folder is the home
// folder.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace alir {

struct WordPlaces {
  std::filesystem::path current;               // the folder the suite was started in
  std::optional<std::filesystem::path> user;   // the player's own data folder for alir
  std::vector<std::filesystem::path> shipped;  // where an installed list may stand
  // The lists of the class played for (the device's copies of its folder's
  // lists): before every other.
  std::optional<std::filesystem::path> class_lists;
};

// The list a search found.
struct FoundList {
  std::filesystem::path folder;  // the current folder when none was found
  bool found = false;
  bool shipped = false;              // one of the shipped folders: the list that comes with alir
  bool from_class = false;           // the class's list
  std::string bytes;                 // the file's bytes
  std::vector<std::string> skipped;  // the files passed over, each with the reason
  // The folders looked in, in order (the shipped ones that exist).
  std::vector<std::filesystem::path> searched;
};

// Why a list's bytes are of no use to the games; nothing when they are.
using ListCheck = std::function<std::optional<std::string>(std::string_view bytes)>;

// The first of the class's lists, the current folder, the user's folder
// and the shipped folders whose file name holds a list that check accepts. The current
// folder counts as a shipped one when it is one (the suite started beside
// its programs), so that the player's own list comes first there too.
FoundList find_list(const WordPlaces& places, std::string_view name, const ListCheck& check);

// What no game can use in a MOTLST: empty, or failing motlst check.
std::optional<std::string> word_list_problem(std::string_view bytes);

// The user's folder: $XDG_DATA_HOME/alir, or ~/.local/share/alir.
std::optional<std::filesystem::path> user_word_folder(const char* xdg_data_home, const char* home);
// Why user_word_folder gives none, for a message.
std::string no_user_folder(const char* xdg_data_home);

}  // namespace alir
