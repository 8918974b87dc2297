#include "app/class_run.h"

#include <cstdlib>

#include "classroom/class_search.h"
#include "classroom/device_classes.h"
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
      run.read = std::move(read);
    }
    return run;
  }
  if (!data_folder) return run;
  std::vector<ClassFolder> served = start_classes(*data_folder, mount_places(std::getenv("USER")), err);
  if (!served.empty()) run.read = std::move(served.front());
  return run;
}

}  // namespace alir
