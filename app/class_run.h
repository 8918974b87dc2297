// The classes a run of the suite plays for: the one of --class FOLDER, else
// those the device serves (read at the start: moved folders found again,
// closed classes dropped).
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "classroom/class_folder.h"
#include "classroom/class_overview.h"
#include "suite/who_plays.h"

namespace alir {

struct RunClass {
  std::vector<ClassFolder> classes;  // none: the suite plays as without classes
  bool refused = false;              // --class named no class folder: said on err, the run does not start
};

RunClass run_class(const std::optional<std::string>& class_option, std::ostream& err);

// The classes as "QUI JOUE ?" shows them, in the same order.
std::vector<ClassRoll> class_rolls(const RunClass& run);

// The class at a glance now, from its roster and every results file of its
// folder, for the teacher's page.
ClassOverview class_overview_now(const ClassFolder& read);

}  // namespace alir
