// alir class: the teacher's commands on a class folder and on the classes
// of this device.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "journal/csv_export.h"

namespace alir {

const char* class_usage();

struct ClassCommandPlaces {
  std::optional<std::filesystem::path> data_folder;  // the device's own; none: why in no_data_folder
  std::string no_data_folder;
  std::string today;  // the local date, YYYY-MM-DD
  std::string now;    // the local time, YYYY-MM-DD HH:MM:SS, for the class's report
  GameTitle title;    // a game's name in the class's report
};

// args: what follows "alir class". Returns the exit status.
int class_command(const std::vector<std::string>& args, const ClassCommandPlaces& places, std::ostream& out,
                  std::ostream& err);

}  // namespace alir
