/*
 * Merges the results files of a class folder into one stream of sessions. The paths are collected
 * and sorted first, then each file is read whole and parsed, and its sessions are handed on unless
 * their player is forgotten or their id was met before. The vector form just collects that stream.
 */
#include "classroom/class_results.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <unordered_set>

#include "classroom/forgotten.h"
#include "classroom/results_file.h"
#include "console/messages.h"

namespace alir {

void each_class_session(const std::filesystem::path& class_folder, const std::function<void(const ClassSession&)>& row,
                        const std::function<void(const std::string&)>& refused) {
  const auto forgotten = forgotten_in(class_folder);
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // A folder that cannot be opened gives an empty range, so the merge has no sessions and refused
  // hears nothing.
  for (const auto& entry : std::filesystem::directory_iterator(class_folder / kResultsFolder, ec)) {
    if (entry.is_regular_file(ec)) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());  // the same merge on every device
  std::unordered_set<std::string> seen;
  for (const std::filesystem::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const ResultsRead read = read_results(text.str());
    if (read.refused && refused) refused(format(tr("%1: %2"), {file.string(), *read.refused}));
    for (const ClassSession& s : read.sessions) {
      // When two files hold the same id, the first in sorted order wins. The forgotten names are
      // tested first, so their sessions do not use up an id.
      if (!forgotten.contains(s.entry.player) && seen.insert(s.id).second) row(s);
    }
  }
}

std::vector<ClassSession> class_sessions(const std::filesystem::path& class_folder) {
  std::vector<ClassSession> out;
  each_class_session(class_folder, [&out](const ClassSession& s) { out.push_back(s); });
  return out;
}

}  // namespace alir
