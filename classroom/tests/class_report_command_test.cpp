// alir class report and the closing's last report, on a class read from
// memory: the command line, the page written whole or not at all, what it
// says.
#include "classroom/class_report_command.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "classroom/tests/temp_folder.h"
#include "console/exit_status.h"

namespace alir {
namespace {

namespace fs = std::filesystem;

// Drives class_report_command and write_last_report without a class folder on disk: a ClassReader
// made in the fixture hands over a class built in memory. The arguments are parsed, the reader is
// asked for the class, its sessions are counted against the roster and this fixed time, and the
// page goes to a real temporary folder. The tests then look at the status, the streams, the page
// and whatever else is left in that folder.
constexpr const char* kNow = "2027-01-06 14:00:00";

ClassSession played(const std::string& player, const std::string& started) {
  ClassSession s;
  // The child and the start time together make the id, so the four sessions of a_class() stay
  // distinct.
  s.id = player + started;
  s.entry.player = player;
  s.entry.game = "word_grid";
  s.entry.started = started;
  s.entry.level = 1;
  s.entry.asked = 10;
  s.entry.score = 7;
  return s;
}

ReportedClass a_class() {
  ReportedClass c;
  // Markup in the name, to see that the page escapes it.
  c.name = "CE1 <b>";
  c.roster = {{"Léa", "LEA", ""}, {"Noé", "NOE", ""}};
  // Four sessions for four cases: an old one, one of this week, one after kNow and one by a child
  // the roster lacks. The second callback goes unused, as a class in memory has no file to refuse.
  c.each_session = [](const std::function<void(const ClassSession&)>& row, const auto&) {
    row(played("LEA", "2026-12-01 10:00:00"));
    row(played("LEA", "2027-01-05 10:00:00"));
    row(played("NOE", "2027-01-08 10:00:00"));  // in the future
    row(played("MAX", "2027-01-04 10:00:00"));  // off the roster
  };
  return c;
}

std::string title(std::string_view game) { return std::string(game); }

class ClassReportCommand : public ::testing::Test {
 protected:
  // Declared first, since dir is a reference to the path it holds.
  TempFolder temp;
  const fs::path& dir = temp.path();

  // Knows one folder, "classe". For others it follows the reader's contract: the reason goes into
  // why and nothing is returned.
  ClassReader reader = [](const fs::path& folder, std::string& why) -> std::optional<ReportedClass> {
    if (folder == "classe") return a_class();
    why = folder.string() + " is no class folder";
    return std::nullopt;
  };
  std::ostringstream out, err;
  // The streams are not emptied between runs, so a test that runs twice and compares the text must
  // clear them itself.
  int run(const std::vector<std::string>& args) { return class_report_command(args, reader, kNow, title, out, err); }
};

TEST_F(ClassReportCommand, WrongCommandLinesAreRefusedAndNothingIsWritten) {
  const std::string html = (dir / "r.html").string();
  struct Row {
    const char* name;
    std::vector<std::string> args;
  };
  // Two rows are well formed but still wrong: month 13 does not exist, and a period cannot end
  // before it starts. Most rows do name the page, so the check below shows that the refusal comes
  // before any writing.
  for (const Row& row : std::vector<Row>{
           {"no file", {"classe"}},
           {"no folder", {"--html", html}},
           {"--html without its file", {"classe", "--html"}},
           {"two folders", {"classe", "other", "--html", html}},
           {"an unknown option", {"classe", "--html", html, "--pdf"}},
           {"not a date", {"classe", "--html", html, "--from", "2027-13-01"}},
           {"a date written otherwise", {"classe", "--html", html, "--to", "6/1/2027"}},
           {"--from after --to", {"classe", "--html", html, "--from", "2027-01-02", "--to", "2027-01-01"}}}) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(run(row.args), kExitUsage);
    EXPECT_FALSE(fs::exists(html));
  }
}

TEST_F(ClassReportCommand, WritesThePageAndSaysWhatItCountedAndSetApart) {
  const fs::path html = dir / "rapport.html";
  // The start date drops Léa's session of December. Of the other three, hers of 5 January is
  // counted, Noé's of the 8th is in the future and MAX is off the roster: one in each line of the
  // output.
  ASSERT_EQ(run({"classe", "--html", html.string(), "--from", "2027-01-01"}), kExitOk) << err.str();
  const std::string page = read_bytes(html);
  EXPECT_NE(page.find("La classe : CE1 &lt;b&gt;"), std::string::npos);
  EXPECT_NE(page.find("depuis le 01/01/2027"), std::string::npos);
  EXPECT_EQ(out.str(), html.string() +
                           ": 2 children, 1 sessions counted\n"
                           "1 sessions dated after now (a device's clock is off) are listed apart, not counted\n"
                           "1 names the roster lacks are listed apart, not counted\n");
  // Written beside, then renamed: nothing else is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  // The page holds children's names, so only the owner of the file may read or write it.
  EXPECT_EQ(fs::status(html).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(ClassReportCommand, AFolderThatCannotBeReadOrAPageThatCannotBeWritten) {
  // A class that cannot be read gives kExitFileError, while a page that cannot be written, below,
  // gives kExitFailed.
  EXPECT_EQ(run({"elsewhere", "--html", (dir / "r.html").string()}), kExitFileError);
  EXPECT_EQ(err.str(), "alir class report: elsewhere is no class folder\n");
  err.str("");
  // Something already in the folder, so the count of 1 at the end shows both that the old report
  // is still there and that no half-written file was left beside it.
  std::ofstream(dir / "old.html") << "the old report";
  EXPECT_EQ(run({"classe", "--html", (dir / "missing" / "r.html").string()}), kExitFailed);
  EXPECT_NE(err.str().find("missing"), std::string::npos) << err.str();
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(ClassReportCommand, TheLastReportIsNamedByItsDayInTheClassFolder) {
  // Success is the absence of a reason. The day in the file's name is the date part of kNow.
  EXPECT_EQ(write_last_report(dir, a_class(), kNow, title, err), std::nullopt);
  const std::string page = read_bytes(dir / "rapport-final-2027-01-06.html");
  EXPECT_NE(page.find("<h1>Rapport final : CE1 &lt;b&gt;</h1>"), std::string::npos);
  // Over every day: Léa's December session counts.
  EXPECT_NE(page.find("data-player=\"LEA\" data-week=\"1\""), std::string::npos);
  // December and 5 January make two, of which only the second is in the week. Noé's future session
  // and MAX's add nothing.
  EXPECT_NE(page.find("data-sessions=\"2\""), std::string::npos);
  EXPECT_NE(write_last_report(dir / "gone", a_class(), kNow, title, err), std::nullopt);
}

}  // namespace
}  // namespace alir
