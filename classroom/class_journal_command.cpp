/*
 * Runs the journal commands that deal with results files and class folders: importing sessions,
 * exporting one child or the whole class, and forgetting a child. class_journal_command has
 * words_of take the arguments apart, matches them against four shapes, checks the class folder
 * when one is given, and hands over to one function per shape. Those functions read options such
 * as player or csv without testing them, so the shape check must come first. Messages go to err
 * and results to out, and each path returns an exit status; a JournalError thrown on the way is
 * turned into one at the end.
 */
#include "classroom/class_journal_command.h"

#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>

#include "classroom/class_results.h"
#include "classroom/forgotten.h"
#include "classroom/local_time.h"
#include "classroom/results_file.h"
#include "console/exit_status.h"
#include "console/messages.h"
#include "console/sha256.h"
#include "console/user_files.h"
#include "journal/journal.h"
#include "journal/journal_command.h"
#include "journal/player_name.h"
#include "lists/motlst_files.h"

namespace alir {
namespace {

namespace fs = std::filesystem;

// What follows "journal", taken apart: the command, --class's folder, the
// other words.
struct Words {
  // The first word, taken as it is; class_journal_command decides whether it is one it knows.
  std::string command;
  // Needed by every shape except import, where its presence chooses the class instead of this
  // device's journal.
  std::optional<std::string> class_folder;
  std::optional<std::string> player;
  std::optional<std::string> csv;
  bool yes = false;
  std::vector<std::string> rest;  // the files, the forgotten name, --separator's
};

// None when there is no command or when an option that needs a value ends the line. An option
// takes the next word whatever it looks like, so "--player --yes" names a player "--yes", and an
// option given twice keeps its last value.
std::optional<Words> words_of(const std::vector<std::string>& args) {
  if (args.empty()) return std::nullopt;
  Words w{args[0], {}, {}, {}, false, {}};
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool valued = a == "--class" || a == "--player" || a == "--csv";
    if (valued && i + 1 == args.size()) return std::nullopt;
    if (a == "--class") {
      w.class_folder = args[++i];
    } else if (a == "--player") {
      w.player = args[++i];
    } else if (a == "--csv") {
      w.csv = args[++i];
    } else if (a == "--yes") {
      w.yes = true;
    } else {
      // Unknown words are not refused here: --separator and its value land in rest for csv_style
      // to judge, and a stray word makes the shapes that want rest empty fail.
      w.rest.push_back(a);
    }
  }
  return w;
}

// Binary mode keeps the bytes as they are on disk, which matters because import derives the copy's
// name from them. An empty file gives an empty string, not none.
std::optional<std::string> file_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string today() { return local_time().substr(0, 10); }

// A class folder is one with its parties/; a path that is not says so.
bool is_class(const fs::path& folder, std::ostream& err) {
  // The error code overload keeps a folder that cannot be examined from throwing; it then counts
  // as not a class folder.
  std::error_code ec;
  if (fs::is_directory(folder / kResultsFolder, ec)) return true;
  err << format(tr("alir journal: %1 is not a class folder (it has no %2 folder)"),
                {folder.string(), std::string(kResultsFolder)})
      << "\n";
  return false;
}

// Each file read whole before any is kept: one that does not read stops
// the import with nothing changed.
int import(const Words& w, const fs::path& journal_path, std::ostream& out, std::ostream& err) {
  std::vector<std::pair<std::string, std::vector<ClassSession>>> files;
  for (const std::string& file : w.rest) {
    const auto text = file_text(file);
    if (!text) {
      err << format(tr("alir journal: cannot read %1"), {file}) << "\n";
      return kExitFailed;
    }
    ResultsRead read = read_results(*text);
    if (read.refused) {
      err << format(tr("alir journal: %1: not a results file: %2"), {file, *read.refused}) << "\n";
      return kExitFailed;
    }
    // The raw text stays beside its sessions because the class branch copies the text unchanged,
    // while the journal branch uses the sessions alone.
    files.emplace_back(*text, std::move(read.sessions));
  }
  std::size_t added = 0;
  std::size_t known = 0;
  if (w.class_folder) {
    // Copied under a name its bytes give: the same file twice is one copy,
    // and no device's own file is ever written over.
    const fs::path parties = fs::path(*w.class_folder) / kResultsFolder;
    std::set<std::string> ids;
    // The set starts with the sessions the class has and grows as the files are counted, so a
    // session found in two of the given files is added once. With a and b in the class, a file
    // holding b and c, then one holding c, give 1 added and 2 already there.
    for (const ClassSession& s : class_sessions(*w.class_folder)) ids.insert(s.id);
    for (const auto& [text, sessions] : files) {
      // This only counts: the file is copied whole below, even when its sessions are all known.
      for (const ClassSession& s : sessions) (ids.insert(s.id).second ? added : known) += 1;
      Sha256 digest;
      digest.add(text);
      motlst::Replacement copy(
          (parties / ("import-" + digest.hex().substr(0, 16) + std::string(kResultsExtension))).string(), "", true,
          Readers::usual);
      // A failed copy ends the command, but the copies committed before it stay. Running the
      // import again gives them the same names, as these depend on the bytes alone.
      if (!copy.commit(text)) {
        err << format(tr("alir journal: %1"), {*copy.error()}) << "\n";
        return kExitFailed;
      }
    }
  } else {
    // Here the journal itself tells whether a session was new, through what import returns, so no
    // set of ids is kept.
    Journal journal(journal_path);
    for (const auto& file : files) {
      for (const ClassSession& s : file.second) {
        (journal.import(s.entry, s.id, s.class_id, s.device) ? added : known) += 1;
      }
    }
  }
  out << format(tr("%1 sessions added, %2 already there"), {std::to_string(added), std::to_string(known)}) << "\n";
  return kExitOk;
}

// A file of parties/ that does not read is passed over, and said.
std::function<void(const std::string&)> say_passed_over(std::ostream& err) {
  // The returned function holds err by reference, so it must not outlive the stream; the callers
  // use it within a single call.
  return [&err](const std::string& why) { err << format(tr("alir journal: passed over %1"), {why}) << "\n"; };
}

int export_player(const Words& w, std::ostream& out, std::ostream& err) {
  // Sessions are matched against the name as player_name returns it, not as it was typed.
  const std::optional<std::string> player = player_name(*w.player);
  if (!player) {
    err << format(tr("alir journal: %1 is not a player's name"), {*w.player}) << "\n";
    return kExitFailed;
  }
  std::vector<ClassSession> sessions;
  each_class_session(
      *w.class_folder,
      [&](const ClassSession& s) {
        if (s.entry.player == *player) sessions.push_back(s);
      },
      say_passed_over(err));
  // Written only once the whole class has been read. A child with no session still gets a results
  // text, made from an empty list, and the status is a success.
  out << results_text(sessions);
  // A stream gone bad, such as a full disk behind a redirected output, is seen only here.
  return out ? kExitOk : kExitFileError;
}

int export_class_csv(const Words& w, const GameTitle& title, std::ostream& out, std::ostream& err) {
  // rest must hold nothing but the separator's words; when csv_style does not accept them the
  // usage is shown and no export is begun.
  const std::optional<CsvStyle> style = csv_style(w.rest);
  if (!style) {
    err << journal_usage() << class_journal_usage();
    return kExitUsage;
  }
  const auto each = [&w, &err](const Journal::SessionRow& row) {
    // The callback given to each_class_session returns nothing, so it cannot stop the walk. Once
    // row has returned false, going stays false and row is not called again, though the remaining
    // sessions are still gone through.
    bool going = true;
    each_class_session(
        *w.class_folder, [&](const ClassSession& s) { going = going && row(s.entry); }, say_passed_over(err));
  };
  return export_csv(each, *w.csv, title, *style, out, err);
}

int forget(const Words& w, std::ostream& out, std::ostream& err) {
  // The name is checked before --yes, so a wrong name is reported first and the warning below
  // shows the name that would be forgotten.
  const std::optional<std::string> player = player_name(w.rest[0]);
  if (!player) {
    err << format(tr("alir journal: %1 is not a player's name"), {w.rest[0]}) << "\n";
    return kExitFailed;
  }
  // Without --yes nothing is written: the command says what it would do and returns a failure.
  if (!w.yes) {
    err << format(tr("alir journal: this forgets %1 in the class for good, on every device at its next start; to do "
                     "it, add --yes"),
                  {*player})
        << "\n";
    return kExitFailed;
  }
  if (const auto problem = forget_in_class_folder(*w.class_folder, *player, today())) {
    err << format(tr("alir journal: %1"), {*problem}) << "\n";
    return kExitFailed;
  }
  out << format(tr("%1 forgotten in the class: gone from its view now, from each device when it next starts"),
                {*player})
      << "\n";
  return kExitOk;
}

}  // namespace

const char* class_journal_usage() {
  return tr(
      "       alir journal import FILE... [--class FOLDER]\n"
      "                                          results files into this device's journal, or into the class\n"
      "       alir journal export --player NAME --class FOLDER\n"
      "                                          a child's sessions of the class as a results file, on standard "
      "output\n"
      "       alir journal export --class FOLDER --csv FILE [--separator ;]\n"
      "                                          every device's sessions of the class as CSV\n"
      "       alir journal forget NAME --class FOLDER --yes\n"
      "                                          forgets a child in the class, on every device at its next start\n");
}

// Looks at the words without checking their order or number, so a badly formed class command also
// comes here and gets the class usage. import counts even without --class, since it can fill this
// device's journal.
bool is_class_journal_command(const std::vector<std::string>& args) {
  if (!args.empty() && args[0] == "import") return true;
  for (const std::string& a : args) {
    if (a == "--class") return true;
  }
  return false;
}

int class_journal_command(const std::vector<std::string>& args, const fs::path& journal, const GameTitle& title,
                          std::ostream& out, std::ostream& err) {
  const std::optional<Words> w = words_of(args);
  // The shapes exclude each other: import, export with --player, export with --csv, forget. An
  // option foreign to a shape makes it fail rather than being ignored, so export with both
  // --player and --csv gets the usage.
  const bool importing = w && w->command == "import" && !w->rest.empty() && !w->player && !w->csv && !w->yes;
  const bool classed = w && w->class_folder;
  const bool carrying = classed && w->command == "export" && w->player && !w->csv && w->rest.empty() && !w->yes;
  // rest may hold words here, unlike for the --player export, because the separator travels in it.
  const bool exporting = classed && w->command == "export" && w->csv && !w->player && !w->yes;
  // --yes is not required at this point, so that forget can answer its absence with a warning
  // instead of the usage.
  const bool forgetting = classed && w->command == "forget" && w->rest.size() == 1 && !w->player && !w->csv;
  if (!importing && !carrying && !exporting && !forgetting) {
    err << journal_usage() << class_journal_usage();
    return kExitUsage;
  }
  // Comes before any work, so a mistyped folder is refused before anything is read or written. An
  // import into the device's journal has no folder to check.
  if (classed && !is_class(*w->class_folder, err)) return kExitFailed;
  try {
    if (importing) return import(*w, journal, out, err);
    if (carrying) return export_player(*w, out, err);
    if (exporting) return export_class_csv(*w, title, out, err);
    return forget(*w, out, err);
  } catch (const JournalError& e) {
    err << format(tr("alir journal: %1"), {e.what()}) << "\n";
    return kExitFileError;
  }
}

}  // namespace alir
