// alir journal: the journal on the command line, for the teacher.
//   alir journal list                  the players and their sessions
//   alir journal export --csv FILE [--separator S]
//                                      every session as CSV ("-": standard output)
//   alir journal forget PLAYER --yes   removes a player and their sessions
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "journal/csv_export.h"
#include "journal/journal.h"

namespace alir {

// The sessions an export writes, handed to a row until it gives false.
using SessionSource = std::function<void(const Journal::SessionRow& row)>;

// The CSV's style: the spreadsheet's of the locale (spreadsheet_style),
// or with the separator that options ("--separator" and ";" or ",")
// give; none for other options.
std::optional<CsvStyle> csv_style(const std::vector<std::string>& options);
// The CSV of the sessions into file ("-": out), written whole or not at
// all; gives the exit status as journal_command does.
int export_csv(const SessionSource& each, const std::string& file, const GameTitle& title, CsvStyle style,
               std::ostream& out, std::ostream& err);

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
