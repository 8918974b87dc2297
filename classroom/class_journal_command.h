// alir journal with results files and class folders, for the teacher:
//   alir journal import FILE... [--class FOLDER]
//       results files read into this device's journal, or into the class
//       (copied into its parties/, as import-<digest>.txt); a session
//       already there is not added again
//   alir journal export --player NAME --class FOLDER
//       the child's sessions of the class as a results file, on standard
//       output, to carry to another class
//   alir journal export --class FOLDER --csv FILE [--separator S]
//       every device's sessions of the class, each once, as CSV
//   alir journal forget NAME --class FOLDER --yes
//       the child forgotten in the class (oublis.txt): at once in the
//       class's view, on each device at its next start
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "journal/csv_export.h"

namespace alir {

const char* class_journal_usage();

// Whether args (what follows "journal") are one of the commands above.
bool is_class_journal_command(const std::vector<std::string>& args);

// Gives the exit status as journal_command does; journal: this device's.
int class_journal_command(const std::vector<std::string>& args, const std::filesystem::path& journal,
                          const GameTitle& title, std::ostream& out, std::ostream& err);

}  // namespace alir
