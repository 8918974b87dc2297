#include "app/class_main.h"

#include <cstdlib>
#include <iostream>

#include "classroom/class_command.h"
#include "classroom/local_time.h"
#include "lists/word_folder.h"
#include "suite/suite_games.h"

namespace alir {
namespace {

// A game in the class's report: its number on the menu and what it trains.
std::string report_title(std::string_view game) {
  for (std::size_t k = 0; k < suite_games().size(); ++k) {
    if (suite_games()[k].name == game) return std::to_string(k + 1) + " " + std::string(suite_games()[k].trains);
  }
  return std::string(game);
}

}  // namespace

int class_main(int argc, char** argv) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const std::string now = local_time();
  const ClassCommandPlaces places{user_word_folder(xdg, std::getenv("HOME")), no_user_folder(xdg), now.substr(0, 10),
                                  now, report_title};
  return class_command(std::vector<std::string>(argv + 2, argv + argc), places, std::cout, std::cerr);
}

}  // namespace alir
