// alir journal: the journal on the command line, for the teacher.
//   alir journal list                  the players and their sessions
//   alir journal export --csv FILE     every session as CSV ("-": standard output)
//   alir journal forget PLAYER --yes   removes a player and their sessions
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "journal/csv_export.h"

namespace alir {

// The usage of alir journal, in the language of the messages.
const char* journal_usage();

// args: what follows "journal"; title: a game's name in the CSV, listed: in
// the list. Gives the exit status: kExitFileError when the journal cannot be
// opened, read or written, kExitFailed when the export cannot be written (or
// forget lacks --yes, or knows no such player), kExitUsage for a wrong
// command line.
int journal_command(const std::vector<std::string>& args, const std::filesystem::path& path, const GameTitle& title,
                    const GameTitle& listed, std::ostream& out, std::ostream& err);

}  // namespace alir
