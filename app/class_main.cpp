#include "app/class_main.h"

#include <cstdlib>
#include <ctime>
#include <iostream>

#include "classroom/class_command.h"
#include "lists/word_folder.h"

namespace alir {
namespace {

std::string local_date() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char date[16];
  std::strftime(date, sizeof date, "%Y-%m-%d", &local);
  return date;
}

}  // namespace

int class_main(int argc, char** argv) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const ClassCommandPlaces places{user_word_folder(xdg, std::getenv("HOME")), no_user_folder(xdg), local_date()};
  return class_command(std::vector<std::string>(argv + 2, argv + argc), places, std::cout, std::cerr);
}

}  // namespace alir
