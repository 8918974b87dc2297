/*
 * Finds a program beside the running one, replaces the process with it, and words the failure when
 * either step is refused. Path and problem travel together in a ChainTarget: find_beside fills
 * both, and when exec_program comes back, its text has to be put in problem before either failure
 * report is made.
 */
#include "app/chain.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "console/messages.h"

namespace alir {

ChainTarget find_beside(const std::filesystem::path& own_folder, const std::string& program) {
  namespace fs = std::filesystem;
  ChainTarget target;
  if (own_folder.empty() || !own_folder.is_absolute()) {
    target.path = program;
    target.problem = tr("the folder of this program is unknown");
    return target;
  }
  target.path = own_folder / program;
  // With an error code, a missing file is a status to test, not an exception.
  std::error_code ec;
  const fs::file_status status = fs::status(target.path, ec);
  if (!fs::exists(status)) {
    target.problem = tr("it is missing");
  } else if (!fs::is_regular_file(status)) {
    target.problem = tr("it is not a program file");
  } else if (::access(target.path.c_str(), X_OK) != 0) {
    target.problem = tr("it is not executable");
  }
  return target;
}

std::string exec_program(const std::filesystem::path& path) {
  const std::string file = path.string();
  // The program gets its own path as its only argument, so no option of this run passes on.
  char* const argv[] = {const_cast<char*>(file.c_str()), nullptr};
  ::execv(file.c_str(), argv);
  return std::strerror(errno);
}

std::string chain_failure_text(const std::string& name, const ChainTarget& target) {
  return format(tr("%1: cannot start %2: %3"), {name, target.path.string(), target.problem});
}

void show_chain_failure(Console& console, const std::string& program, const ChainTarget& target) {
  console.text_mode(80);
  console.move_cursor(12, 2);
  console.write_line("Impossible de lancer " + program + " :");
  console.move_cursor(13, 2);
  // From column 2, 78 bytes end at column 79, inside the 80 columns.
  console.write_line(target.path.string().substr(0, 78));
  console.move_cursor(14, 2);
  console.write_line(target.problem.substr(0, 78));
  console.move_cursor(16, 2);
  console.write_line("Appuyez sur une touche.");
  console.flush_frame();
}

}  // namespace alir
