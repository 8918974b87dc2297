/*
 * Turns the sessions of a class into an HTML page on disk, along two paths: the command, which
 * reads its arguments and prints a summary, and the last report, which has no date bounds. Both
 * end in the same writing step, which feeds each session to an overview builder, renders the
 * result and commits the file. The command gets its class through a reader function, so it does
 * not depend on a real folder. Failures come back as a text with the reason, which the command
 * turns into an exit status.
 */
#include "classroom/class_report_command.h"

#include "classroom/class_command.h"
#include "classroom/class_folder.h"
#include "classroom/class_results.h"
#include "console/exit_status.h"
#include "console/messages.h"
#include "console/user_files.h"
#include "lists/motlst_files.h"

namespace alir {
namespace {

// The overview of the class over the dates, written to file as its HTML
// page: whole or not at all (a temporary beside it, renamed). err hears of
// the files of parties/ passed over.
std::optional<std::string> write_report(const std::filesystem::path& file, const ReportedClass& reported,
                                        const OverviewDates& dates, const GameTitle& title, bool last, Readers readers,
                                        ClassOverview& overview, std::ostream& err) {
  OverviewBuilder builder(reported.roster, dates);
  // The sessions go one by one from the reader into the builder. A file that does not read costs
  // only a line on err: the page is still made from the others.
  reported.each_session(
      [&builder](const ClassSession& session) { builder.add(session); },
      [&err](const std::string& why) { err << format(tr("alir class: passed over %1"), {why}) << "\n"; });
  // The builder is spent after finish(). The overview belongs to the caller, who still needs its
  // counts once the page is written.
  overview = std::move(builder).finish();
  motlst::Replacement out(file.string(), "", true, readers);
  if (!out.commit(class_report_html({reported.name, &overview, title, last}))) return *out.error();
  return std::nullopt;
}

int usage(std::ostream& err) {
  err << class_usage();
  return kExitUsage;
}

}  // namespace

std::filesystem::path last_report_file(const std::filesystem::path& folder, std::string_view day) {
  return folder / ("rapport-final-" + std::string(day) + ".html");
}

int class_report_command(const std::vector<std::string>& args, const ClassReader& read, const std::string& now,
                         const GameTitle& title, std::ostream& out, std::ostream& err) {
  std::optional<std::filesystem::path> folder, html;
  OverviewDates dates{now, "", ""};
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool valued = arg == "--html" || arg == "--from" || arg == "--to";
    // Checked before a value is taken, so that ++i below stays inside args.
    if (valued && i + 1 == args.size()) return usage(err);
    if (arg == "--html") {
      html = args[++i];
    } else if (arg == "--from" || arg == "--to") {
      const std::string& day = args[++i];
      // Only whether a week can be found matters here: no week means that the text is no date.
      if (!week_of(day)) {
        err << format(tr("alir class report: %1 is not a date (YYYY-MM-DD)"), {day}) << "\n";
        return kExitUsage;
      }
      (arg == "--from" ? dates.from : dates.to) = day;
    } else if (!folder && !arg.starts_with("-")) {
      // The first argument without a dash is the folder; a second one, or an unknown option, falls
      // through to the usage text.
      folder = arg;
    } else {
      return usage(err);
    }
  }
  if (!folder || !html) return usage(err);
  // Text order is day order in the form YYYY-MM-DD: "2025-02-10" sorts after "2025-02-09". Equal
  // bounds pass, and an empty one means no bound.
  if (!dates.from.empty() && !dates.to.empty() && dates.from > dates.to) {
    err << format(tr("alir class report: --from %1 is after --to %2"), {dates.from, dates.to}) << "\n";
    return kExitUsage;
  }
  std::string why;
  const std::optional<ReportedClass> reported = read(*folder, why);
  if (!reported) {
    err << format(tr("alir class report: %1"), {why}) << "\n";
    return kExitFileError;
  }
  // The teacher names the file: the children's results, for the user alone.
  ClassOverview overview;
  if (const auto failed = write_report(*html, *reported, dates, title, false, Readers::owner, overview, err)) {
    err << format(tr("alir class report: %1"), {*failed}) << "\n";
    return kExitFailed;
  }
  out << format(tr("%1: %2 children, %3 sessions counted"),
                {html->string(), std::to_string(overview.children.size()), std::to_string(overview.sessions)})
      << "\n";
  // Sessions set apart are worth a line, not a failure: the page is written by now and the status
  // stays kExitOk.
  if (!overview.future.empty()) {
    out << format(tr("%1 sessions dated after now (a device's clock is off) are listed apart, not counted"),
                  {std::to_string(overview.future.size())})
        << "\n";
  }
  if (!overview.off_roster.empty()) {
    out << format(tr("%1 names the roster lacks are listed apart, not counted"),
                  {std::to_string(overview.off_roster.size())})
        << "\n";
  }
  return kExitOk;
}

std::optional<std::string> write_last_report(const std::filesystem::path& folder, const ReportedClass& reported,
                                             const std::string& now, const GameTitle& title, std::ostream& err) {
  // In the class folder, whose own rights say who shares it.
  ClassOverview overview;
  // The first ten characters of now are its day: "2025-03-14 16:30:00" gives "2025-03-14".
  return write_report(last_report_file(folder, now.substr(0, 10)), reported, {now, "", ""}, title, true, Readers::usual,
                      overview, err);
}

std::optional<ReportedClass> read_reported_class(const std::filesystem::path& folder, std::string& why) {
  // The folder as it is now, no device's copies: the report is of what the
  // class folder holds.
  ClassFolder read = read_class_folder(folder, std::nullopt);
  if (!read.reachable || !read.identity) {
    why = format(tr("%1 is no class folder (alir class check %1 says why)"), {folder.string()});
    return std::nullopt;
  }
  // The sessions are not read yet: parties/ is opened when each_session is called, so the folder
  // must still be there when the report is written. The lambda outlives this call and therefore
  // holds its own copy of the path.
  return ReportedClass{read.identity->name, std::move(read.pupils),
                       [folder](const auto& row, const auto& refused) { each_class_session(folder, row, refused); }};
}

}  // namespace alir
