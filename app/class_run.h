// The class a run of the suite plays for: the one of --class FOLDER, else
// one of those the device serves (read at the start: moved folders found
// again, closed classes dropped).
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "classroom/class_folder.h"

namespace alir {

struct RunClass {
  std::optional<ClassFolder> read;  // none: the suite plays as without classes
  bool refused = false;             // --class named no class folder: said on err, the run does not start
};

// The first class the device serves when it serves several, until the
// suite asks which.
RunClass run_class(const std::optional<std::string>& class_option, std::ostream& err);

}  // namespace alir
