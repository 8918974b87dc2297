// alir, and MENU.EXE beside the games: the menu of the suite in a window.
#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "app/program_main.h"
#include "suite/menu.h"
#include "suite/word_folder.h"

namespace {

namespace fs = std::filesystem;

fs::path own_folder() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path{} : self.parent_path();
}

// Runs the games where a MOTLST stands: the current folder's, the player's
// own, or the one installed with the programs.
void enter_word_folder(const char* name) {
  std::error_code ec;
  alir::WordPlaces places;
  places.current = fs::current_path(ec);
  if (ec) return;
  places.user = alir::user_word_folder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  const fs::path here = own_folder();
  if (!here.empty()) {
    // Beside the programs in the build folder; share/alir from bin/ and
    // from libexec/alir/ once installed.
    places.shipped = {here, here / ".." / "share" / "alir", here / ".." / ".." / "share" / "alir"};
  }
  const fs::path folder = alir::word_folder(places);
  if (folder == places.current) return;
  fs::current_path(folder, ec);
  if (ec) std::cerr << name << ": cannot enter " << folder.string() << ": " << ec.message() << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  enter_word_folder("alir");
  return alir::program_main(argc, argv, "alir", alir::play_suite);
}
