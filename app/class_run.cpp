#include "app/class_run.h"

#include <cstdlib>

#include "classroom/class_results.h"
#include "classroom/class_search.h"
#include "classroom/device_classes.h"
#include "classroom/local_time.h"
#include "console/messages.h"
#include "lists/word_folder.h"

namespace alir {

RunClass run_class(const std::optional<std::string>& class_option, std::ostream& err) {
  const auto data_folder = user_word_folder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  RunClass run;
  if (class_option) {
    ClassFolder read = read_class_folder(*class_option, data_folder);
    if (!read.reachable || !read.identity) {
      err << format(tr("alir: %1 is no class folder (alir class check %1 says why)"), {*class_option}) << "\n";
      run.refused = true;
    } else if (read.closed) {
      err << format(tr("alir: the class %1 was closed on %2"), {read.identity->name, *read.closed}) << "\n";
      run.refused = true;
    } else {
      run.classes.push_back(std::move(read));
    }
    return run;
  }
  if (data_folder) run.classes = start_classes(*data_folder, mount_places(std::getenv("USER")), err);
  return run;
}

ClassOverview class_overview_now(const ClassFolder& read) {
  OverviewBuilder builder(read.pupils, {local_time(), "", ""});
  each_class_session(read.folder, [&builder](const ClassSession& session) { builder.add(session); });
  return std::move(builder).finish();
}

std::vector<ClassRoll> class_rolls(const RunClass& run) {
  std::vector<ClassRoll> rolls;
  for (const ClassFolder& read : run.classes) {
    // A class never read whole on this device is shown by its folder's name.
    rolls.push_back({read.identity.value_or(ClassIdentity{read.folder.filename().string(), ""}), read.pupils});
  }
  return rolls;
}

}  // namespace alir
