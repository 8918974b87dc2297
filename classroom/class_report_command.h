// alir class report FOLDER --html FILE [--from DATE] [--to DATE]: the class's
// report written as one HTML page; and the last report a class's closing
// leaves in its folder.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "classroom/class_report_html.h"
#include "classroom/class_session.h"
#include "classroom/pupil.h"

namespace alir {

// What the report reads of a class folder: its name, its roster, and each
// of its sessions once (the forgotten names left out), with each file of
// parties/ that does not read, and why.
struct ReportedClass {
  std::string name;
  std::vector<Pupil> roster;
  std::function<void(const std::function<void(const ClassSession&)>& row,
                     const std::function<void(const std::string&)>& refused)>
      each_session;
};

// The class of a folder, or the reason it cannot be read.
using ClassReader = std::function<std::optional<ReportedClass>(const std::filesystem::path& folder, std::string& why)>;

// The class folder itself: classe.txt, eleves.txt and parties/.
std::optional<ReportedClass> read_reported_class(const std::filesystem::path& folder, std::string& why);

// args: what follows "report"; now: local time, "YYYY-MM-DD HH:MM:SS".
// Gives kExitUsage for a wrong command line, kExitFileError when the folder
// cannot be read, kExitFailed when the page cannot be written.
int class_report_command(const std::vector<std::string>& args, const ClassReader& read, const std::string& now,
                         const GameTitle& title, std::ostream& out, std::ostream& err);

// The last report of a class closed on day: rapport-final-<day>.html in its
// folder.
std::filesystem::path last_report_file(const std::filesystem::path& folder, std::string_view day);

// The last report, over every day, written on the day of now; the reason it
// could not be, or none. err hears of the files of parties/ passed over.
std::optional<std::string> write_last_report(const std::filesystem::path& folder, const ReportedClass& reported,
                                             const std::string& now, const GameTitle& title, std::ostream& err);

}  // namespace alir
