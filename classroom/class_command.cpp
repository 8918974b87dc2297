#include "classroom/class_command.h"

#include "classroom/class_folder.h"
#include "classroom/class_readme.h"
#include "classroom/class_report_command.h"
#include "classroom/device_classes.h"
#include "classroom/device_identity.h"
#include "classroom/random_id.h"
#include "classroom/text_fields.h"
#include "console/exit_status.h"
#include "console/messages.h"

namespace alir {
namespace fs = std::filesystem;
namespace {

int failed(std::ostream& err, const std::string& why) {
  err << format(tr("alir class: %1"), {why}) << "\n";
  return kExitFailed;
}

int init(const fs::path& folder, const std::string& name, std::ostream& out, std::ostream& err) {
  std::error_code ec;
  if (fs::exists(folder / kClassFile, ec)) {
    return failed(err, format(tr("%1 already holds a class: it is left as it is"), {folder.string()}));
  }
  if (name.empty() || name.find('\n') != std::string::npos) return failed(err, tr("the class needs a name"));
  fs::create_directories(folder / "parties", ec);
  if (ec) return failed(err, format(tr("%1: %2"), {folder.string(), ec.message()}));
  const ClassIdentity identity{name, random_id()};
  // classe.txt last: a folder cut short by a full key is not taken for a class.
  const std::vector<std::pair<std::string_view, std::string>> files{
      {"LISEZMOI.txt", class_readme(name)},    {kRosterFile, roster_head()}, {kWordsFile, ""}, {kSentencesFile, ""},
      {kClassFile, class_file_text(identity)},
  };
  for (const auto& [file, text] : files) {
    if (fs::exists(folder / file, ec)) continue;  // a list the teacher put there first
    if (const auto why = write_class_file(folder / file, text, Readers::usual)) return failed(err, *why);
  }
  out << format(tr("%1: the class %2; add the children's first names to eleves.txt (LISEZMOI.txt says how), then "
                   "alir class use %1 on each device"),
                {folder.string(), name})
      << "\n";
  return kExitOk;
}

int check(const fs::path& folder, std::ostream& out, std::ostream& err) {
  const ClassFolder read = read_class_folder(folder, std::nullopt);
  for (const ClassProblem& p : read.problems) {
    err << (p.line > 0 ? format(tr("%1, line %2: %3"), {p.file, std::to_string(p.line), p.message})
                       : format(tr("%1: %2"), {p.file, p.message}))
        << "\n";
  }
  if (!read.identity) return kExitFailed;
  out << format(tr("%1: %2 children, %3 words, %4 sentences"),
                {read.identity->name, std::to_string(read.pupils.size()), std::to_string(read.words),
                 std::to_string(read.sentences)})
      << "\n";
  if (read.closed) out << format(tr("closed on %1"), {*read.closed}) << "\n";
  if (read.problems.empty()) return kExitOk;
  out << format(tr("%1 problem(s): the devices keep the last good version of each file until it is mended"),
                {std::to_string(read.problems.size())})
      << "\n";
  return kExitFailed;
}

int close(const fs::path& folder, const ClassCommandPlaces& places, std::ostream& out, std::ostream& err) {
  const auto text = read_class_file(folder / kClassFile);
  const ClassFile file = text ? parse_class_file(*text) : ClassFile{};
  if (!file.identity) {
    return failed(err, format(tr("%1 is no class folder (alir class check %1 says why)"), {folder.string()}));
  }
  if (file.closed) {
    out << format(tr("the class %1 was closed on %2"), {file.identity->name, *file.closed}) << "\n";
    return kExitOk;
  }
  // The last report first: a folder that cannot take it is not closed, so
  // that closing it again once it can loses nothing.
  std::string why;
  const std::optional<ReportedClass> reported = read_reported_class(folder, why);
  if (!reported) return failed(err, why);
  if (const auto failed_report = write_last_report(folder, *reported, places.now, places.title, err)) {
    return failed(err, *failed_report);
  }
  if (const auto why_not =
          write_class_file(folder / kClassFile, class_file_text(*file.identity, places.today), Readers::usual)) {
    return failed(err, *why_not);
  }
  out << format(tr("the last report: %1"), {last_report_file(folder, places.today).string()}) << "\n";
  out << format(tr("the class %1 is closed: each device drops it at its next start"), {file.identity->name}) << "\n";
  return kExitOk;
}

int use(const fs::path& data_folder, const fs::path& folder, std::ostream& out, std::ostream& err) {
  if (const auto why = serve_class(data_folder, folder)) return failed(err, *why);
  const auto classes = served_classes(data_folder);
  out << format(tr("this device serves %1 class(es); %2 is among them"),
                {std::to_string(classes.size()), folder.string()})
      << "\n";
  return kExitOk;
}

int label(const fs::path& data_folder, const std::string& typed, std::ostream& out, std::ostream& err) {
  const auto checked = device_label(typed);
  if (!checked) {
    return failed(err, format(tr("a device's label is 1 to %1 letters, digits, blanks or hyphens, not \"%2\""),
                              {std::to_string(kLabelMax), typed}));
  }
  if (const auto why = set_device_label(data_folder, *checked)) return failed(err, *why);
  out << format(tr("this device is now %1 in the classes' results"), {*checked}) << "\n";
  return kExitOk;
}

}  // namespace

const char* class_usage() {
  return tr(
      "usage: alir class init FOLDER NAME    makes a class folder: classe.txt, eleves.txt, mots.txt, phrases.txt, "
      "parties/, LISEZMOI.txt\n"
      "       alir class check FOLDER        says what is wrong in the class's files, line by line\n"
      "       alir class use FOLDER          this device serves the class (one or several)\n"
      "       alir class close FOLDER        closes the class at the end of the year: every device drops it; a last "
      "report stays in the folder\n"
      "       alir class report FOLDER --html FILE [--from YYYY-MM-DD] [--to YYYY-MM-DD]\n"
      "                                      the class at a glance and a page a child, one HTML page to print (A4)\n"
      "       alir class label NAME          this device's name in the classes' results\n"
      "       alir --class FOLDER            plays for the class this once\n");
}

int class_command(const std::vector<std::string>& args, const ClassCommandPlaces& places, std::ostream& out,
                  std::ostream& err) {
  const std::string command = args.empty() ? "" : args[0];
  if (command == "--help" || command == "-h") {
    out << class_usage();
    return kExitOk;
  }
  const bool device = command == "use" || command == "label";
  if (device && args.size() == 2 && !places.data_folder) return failed(err, places.no_data_folder);
  if (command == "init" && args.size() == 3) return init(args[1], args[2], out, err);
  if (command == "check" && args.size() == 2) return check(args[1], out, err);
  if (command == "close" && args.size() == 2) return close(args[1], places, out, err);
  if (command == "report") {
    return class_report_command({args.begin() + 1, args.end()}, read_reported_class, places.now, places.title, out,
                                err);
  }
  if (command == "use" && args.size() == 2) return use(*places.data_folder, args[1], out, err);
  if (command == "label" && args.size() == 2) return label(*places.data_folder, args[1], out, err);
  err << class_usage();
  return kExitUsage;
}

}  // namespace alir
