// alir, and MENU.EXE beside the games: the menu of the suite in a window.
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/program_main.h"
#include "console/program_folder.h"
#include "journal/journal.h"
#include "journal/journal_command.h"
#include "suite/menu.h"
#include "suite/suite_games.h"
#include "suite/word_folder.h"

namespace {

namespace fs = std::filesystem;

// Where the games find MOTLST: the current folder, the player's own folder,
// or the list installed with the programs. Empty: the current folder.
std::string games_word_folder() {
  std::error_code ec;
  alir::WordPlaces places;
  places.current = fs::current_path(ec);
  if (ec) return {};
  places.user = alir::user_word_folder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (const fs::path here = alir::program_folder(); !here.empty()) {
    // Beside the programs in the build folder; share/alir from bin/ and
    // from libexec/alir/ once installed.
    places.shipped = {here, here / ".." / "share" / "alir", here / ".." / ".." / "share" / "alir"};
  }
  const fs::path folder = alir::word_folder(places);
  return folder == places.current ? std::string{} : folder.lexically_normal().string();
}

// alir journal ...: the journal of the user's data folder.
int journal_main(int argc, char** argv) {
  const auto path = alir::journal_path(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (!path) {
    std::cerr << "alir journal: neither XDG_DATA_HOME nor HOME is set\n";
    return 1;
  }
  const auto title = [](std::string_view game) {
    for (const alir::SuiteGame& g : alir::suite_games()) {
      if (g.name == game) return std::string(g.title);
    }
    return std::string(game);
  };
  return alir::journal_command(std::vector<std::string>(argv + 2, argv + argc), *path, title, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "journal") return journal_main(argc, argv);
  const std::string folder = games_word_folder();
  const std::string places =
      "The games read the word list MOTLST from the first of: the current folder; your own list,\n"
      "$XDG_DATA_HOME/alir/MOTLST (~/.local/share/alir/MOTLST); the list installed with the programs.\n";
  return alir::suite_main(
      argc, argv, "alir",
      [&folder](alir::Console& console, alir::PlayerBook* book) {
        console.set_data_folder(folder);
        // What the game's own program would print on standard error.
        return alir::play_menu(
            console, alir::built_game, [](const std::string& message) { std::cerr << message << "\n"; }, book);
      },
      places);
}
