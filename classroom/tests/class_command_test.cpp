// alir class as the teacher types it: a class made, checked, served,
// closed, and the device labelled.
#include "classroom/class_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "classroom/class_folder.h"
#include "classroom/device_classes.h"
#include "classroom/device_identity.h"
#include "classroom/results_file.h"
#include "classroom/tests/class_fixture.h"
#include "classroom/tests/temp_folder.h"
#include "console/exit_status.h"

namespace alir {
namespace {

namespace fs = std::filesystem;

// Runs class_command the way a shell would, with argument lists and two string streams in place of
// the terminal. The tests begin by having init make a class folder, then overwrite some of its
// files and run the subcommand under test. Results are judged three ways: the exit status, the
// text on the two streams, and what is left on disk, read back through the same readers the device
// uses. The clock is fixed, so the dates in file names and in classe.txt can be compared exactly.
std::string title(std::string_view game) { return "JEU " + std::string(game); }

class ClassCommandTest : public ::testing::Test {
 protected:
  // Both streams are emptied first, so what a test finds in out and err comes from its last run
  // alone. The fixed day, 2027-07-04, comes back as the closing date and in the name of the last
  // report.
  int run(const std::vector<std::string>& args) {
    out.str("");
    err.str("");
    return class_command(args, {data, "", "2027-07-04", "2027-07-04 18:00:00", title}, out, err);
  }
  // Declared before data and folder: members are initialised in the order they are declared, and
  // both paths are built from this one.
  TempFolder temp;
  fs::path data = temp.path() / "data";
  fs::path folder = temp.path() / "CP A";
  std::ostringstream out, err;
};

TEST_F(ClassCommandTest, InitMakesTheFilesAndNeverOverwritesAClass) {
  ASSERT_EQ(run({"init", folder.string(), "CP de Mme Martin"}), kExitOk) << err.str();
  for (const char* file : {"classe.txt", "eleves.txt", "mots.txt", "phrases.txt", "LISEZMOI.txt"}) {
    EXPECT_TRUE(fs::is_regular_file(folder / file)) << file;
  }
  EXPECT_TRUE(fs::is_directory(folder / "parties"));
  const std::string readme = read_bytes(folder / "LISEZMOI.txt");
  for (const char* said : {"CP de Mme Martin", "F10", "Q y quitte", "chat, chien", "Lucas B.", "prénoms seulement",
                           "aucun service en ligne", "réseau", "nuage grand public"}) {
    EXPECT_NE(readme.find(said), std::string::npos) << said;
  }
  // A fresh class must already read without a problem, though it has no pupils yet. No data folder
  // is passed, so this read looks at the class folder alone.
  const ClassFolder made = read_class_folder(folder, std::nullopt);
  EXPECT_TRUE(made.problems.empty());
  EXPECT_TRUE(made.pupils.empty());

  // The bytes are kept before the second init, which is given another name: a refusal that still
  // rewrote the file would show here.
  const std::string classe = read_bytes(folder / "classe.txt");
  EXPECT_EQ(run({"init", folder.string(), "CE1"}), kExitFailed);
  EXPECT_EQ(read_bytes(folder / "classe.txt"), classe);

  const fs::path other = temp.path() / "CE1";
  ASSERT_EQ(run({"init", other.string(), "CE1"}), kExitOk);
  EXPECT_NE(read_class_folder(other, std::nullopt).identity->id, made.identity->id) << "each class its own id";
}

TEST_F(ClassCommandTest, CheckSaysEachProblemWithItsLine) {
  ASSERT_EQ(run({"init", folder.string(), "CP"}), kExitOk);
  write_bytes(folder / "eleves.txt", "Léa ; chat\nLucas\nLUCAS\n");
  write_bytes(folder / "mots.txt", "chat\nchien\n");
  EXPECT_EQ(run({"check", folder.string()}), kExitFailed);
  EXPECT_NE(err.str().find("eleves.txt, line 3: two LUCAS"), std::string::npos) << err.str();
  EXPECT_NE(out.str().find("CP: 2 children, 2 words, 0 sentences"), std::string::npos) << out.str();

  // An initial is enough to tell the two apart, and a check that finds nothing leaves err empty.
  write_bytes(folder / "eleves.txt", "Léa ; chat\nLucas\nLucas B.\n");
  EXPECT_EQ(run({"check", folder.string()}), kExitOk);
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(run({"check", (temp.path() / "nowhere").string()}), kExitFailed);
}

TEST_F(ClassCommandTest, UseCloseAndLabel) {
  ASSERT_EQ(run({"init", folder.string(), "CP"}), kExitOk);
  EXPECT_EQ(run({"use", folder.string()}), kExitOk) << err.str();
  EXPECT_EQ(served_classes(data).size(), 1u);

  // The report's name carries the day handed over by run(), and the closing also writes that day
  // into the class, as the read below shows.
  EXPECT_EQ(run({"close", folder.string()}), kExitOk);
  EXPECT_NE(read_bytes(folder / "rapport-final-2027-07-04.html").find("<h1>Rapport final : CP</h1>"),
            std::string::npos);
  const ClassFolder closed = read_class_folder(folder, std::nullopt);
  EXPECT_EQ(closed.closed, "2027-07-04");
  EXPECT_TRUE(closed.problems.empty());
  // The very command that succeeded above must now fail, since the class has been closed in
  // between.
  EXPECT_EQ(run({"use", folder.string()}), kExitFailed);

  EXPECT_EQ(run({"label", "Tablette 3"}), kExitOk);
  std::string why;
  EXPECT_EQ(device_identity(data, why)->label, "Tablette 3");
  // A label that is refused is a failure, while a subcommand that does not exist is a usage error;
  // the two statuses must stay distinct.
  EXPECT_EQ(run({"label", "a/b"}), kExitFailed);
  EXPECT_EQ(run({"frobnicate"}), kExitUsage);
}

// The report of the folder itself: its roster, every file of parties/ once,
// a file that does not read passed over and said.
TEST_F(ClassCommandTest, ReportReadsTheClassFolder) {
  // The angle brackets in the name check that it is escaped when it reaches the page.
  ASSERT_EQ(run({"init", folder.string(), "CP <A>"}), kExitOk);
  write_bytes(folder / "eleves.txt", "Léa ; chat\nNoé\n");
  const std::string stamp = "2027-07-01 10:00:00";
  // Session 2 is also in the copy below, so three rows stand in the two files but only 2 sessions
  // may be counted.
  write_bytes(folder / "parties" / "PC-aaaa.txt",
              results_text({testing::played(1, "LEA", stamp), testing::played(2, "LEA", stamp)}));
  write_bytes(folder / "parties" / "PC-aaaa (1).txt", results_text({testing::played(2, "LEA", stamp)}));
  // Not a results file: it is named on err, yet the report is still written and the status stays
  // kExitOk.
  write_bytes(folder / "parties" / "notes.txt", "nothing here\n");
  const fs::path html = temp.path() / "rapport.html";
  ASSERT_EQ(run({"report", folder.string(), "--html", html.string()}), kExitOk) << err.str();
  EXPECT_EQ(out.str(), html.string() + ": 2 children, 2 sessions counted\n");
  EXPECT_NE(err.str().find("alir class: passed over"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("notes.txt"), std::string::npos) << err.str();
  const std::string page = read_bytes(html);
  EXPECT_NE(page.find("<h1>La classe : CP &lt;A&gt;</h1>"), std::string::npos);
  EXPECT_NE(page.find("<th>JEU word_grid</th>"), std::string::npos);
  // Both of Léa's sessions are of Thursday 1 July 2027, in the week of 28 June to 4 July that
  // holds the fixed day, hence data-week 2.
  EXPECT_NE(page.find("<tr data-player=\"LEA\" data-week=\"2\"><th scope=\"row\">Léa</th>"), std::string::npos);
  EXPECT_NE(page.find("<li data-player=\"NOE\">Noé</li>"), std::string::npos);

  // A folder that cannot be read and a command without --html give different statuses, so a script
  // can tell them apart.
  EXPECT_EQ(run({"report", (temp.path() / "nowhere").string(), "--html", html.string()}), kExitFileError);
  EXPECT_EQ(run({"report", folder.string()}), kExitUsage);
}

}  // namespace
}  // namespace alir
