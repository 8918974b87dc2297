// A device's results file: written whole from its journal, so that a
// folder out of reach loses nothing and the next game catches up; two
// devices writing at once while a reader copies the folder; a FAT key; a
// child forgotten on one device leaves the others at their next start.
#include "classroom/results_writer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "classroom/class_results.h"
#include "classroom/forgotten.h"
#include "classroom/results_file.h"
#include "classroom/tests/class_fixture.h"
#include "journal/journal_book.h"

namespace alir {
namespace {

namespace fs = std::filesystem;
using testing::kClassId;

JournalEntry game(std::string player, int score) {
  return {std::move(player),  "word_grid", "2026-01-05 10:00:00", "2026-01-05 10:03:00", 1, 2, 3, score,
          SessionEnd::normal, std::nullopt};
}

// A device: its data folder and journal, and its results for the class.
struct Device {
  Device(const fs::path& data, const fs::path& class_folder, std::string id, std::string label)
      : journal(data / "journal.sqlite"),
        results(journal, class_folder, kClassId, {std::move(id), std::move(label)}, errors) {}
  void play(const std::string& player, int score) {
    journal.add(game(player, score), kClassId);
    results.game_kept();
  }
  Journal journal;
  std::ostringstream errors;
  ClassResults results;
};

// Runs body as a user other than root, who may not write where a folder's
// modes say not (in a child process, when the tests run as root).
void as_plain_user(const std::function<void()>& body) {
  if (::geteuid() != 0) return body();
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    body();
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the case as a plain user failed";
}

TEST(ResultsWriter, AFolderOutOfReachLosesNothingAndIsCaughtUp) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&class_folder)> cut, mend;
  };
  const std::vector<Case> cases{
      {"missing parties/", [](const fs::path& c) { fs::remove_all(c / kResultsFolder); },
       [](const fs::path& c) { fs::create_directory(c / kResultsFolder); }},
      {"unplugged", [](const fs::path& c) { fs::rename(c, c.string() + "-away"); },
       [](const fs::path& c) { fs::rename(c.string() + "-away", c); }},
      {"read-only",
       [](const fs::path& c) {
         fs::permissions(c / kResultsFolder, fs::perms::owner_all, fs::perm_options::remove);
         fs::permissions(c / kResultsFolder, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::add);
       },
       [](const fs::path& c) { fs::permissions(c / kResultsFolder, fs::perms::owner_all, fs::perm_options::add); }},
  };
  for (const Case& c : cases) {
    as_plain_user([&c] {
      SCOPED_TRACE(c.what);
      testing::TemporaryFolder folder;
      const fs::path class_folder = folder.path() / "classe";
      fs::create_directories(class_folder / kResultsFolder);
      Device pc(folder.path() / "data", class_folder, std::string(32, 'd'), "PC 1");
      pc.results.start();
      pc.play("LEA", 1);
      EXPECT_EQ(pc.results.menu_line(), "");
      c.cut(class_folder);
      pc.play("TOM", 2);
      pc.play("LEA", 3);
      EXPECT_EQ(pc.results.menu_line(), "DOSSIER DE LA CLASSE INACCESSIBLE");
      EXPECT_NE(pc.errors.str().find("alir: results not written: "), std::string::npos) << pc.errors.str();
      c.mend(class_folder);
      pc.play("ZOE", 4);
      EXPECT_EQ(pc.results.menu_line(), "");
      const std::vector<ClassSession> all = class_sessions(class_folder);
      ASSERT_EQ(all.size(), 4u);
      for (const ClassSession& s : all) EXPECT_EQ(s.device, "PC 1");
      std::vector<fs::path> files;
      for (const auto& e : fs::directory_iterator(class_folder / kResultsFolder)) files.push_back(e.path().filename());
      EXPECT_EQ(files, std::vector<fs::path>{"PC 1-" + std::string(32, 'd') + ".txt"});
    });
  }
}

// Two devices, two processes, play into one class folder while a reader
// copies every file of it again and again: each copy is whole, and every
// session is there once at the end.
TEST(ResultsWriter, TwoDevicesAtOnceAndAReaderSeeOnlyWholeFiles) {
  testing::TemporaryFolder folder;
  const fs::path class_folder = folder.path() / "classe";
  fs::create_directories(class_folder / kResultsFolder);
  constexpr int kGames = 40;
  std::vector<pid_t> devices;
  for (const char* name : {"a", "b"}) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Device device(folder.path() / name, class_folder, std::string(32, name[0]), "iPad");
      device.results.start();
      for (int i = 0; i < kGames; ++i) device.play(i % 2 ? "LEA" : "TOM", i);
      ::_exit(device.results.menu_line().empty() && device.errors.str().empty() ? 0 : 1);
    }
    devices.push_back(child);
  }
  int copies = 0;
  int running = 2;
  const auto copy_all = [&] {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(class_folder / kResultsFolder, ec)) {
      if (e.path().filename().string().starts_with(".")) continue;  // a temporary, not yet whole
      std::ifstream in(e.path(), std::ios::binary);
      if (!in) continue;  // renamed over between the listing and the opening
      const std::string text(std::istreambuf_iterator<char>(in), {});
      EXPECT_EQ(read_results(text).refused, std::nullopt) << e.path();
      ++copies;
    }
  };
  while (running > 0) {
    copy_all();
    for (pid_t& d : devices) {
      int status = 0;
      if (d > 0 && ::waitpid(d, &status, WNOHANG) == d) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        d = 0;
        --running;
      }
    }
  }
  copy_all();
  EXPECT_GT(copies, 0);
  EXPECT_EQ(class_sessions(class_folder).size(), 2u * kGames);
}

// Runs a program with its arguments (no shell), its output set aside;
// gives its exit status, none when it is not installed.
std::optional<int> run(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return std::nullopt;
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// A FAT key keeps the file's long name and its bytes.
TEST(ResultsWriter, AResultsFileOnAFatImage) {
  testing::TemporaryFolder folder;
  const fs::path image = folder.path() / "key.img";
  const std::optional<int> made = run({"mkfs.vfat", "-C", image.string(), "1440"});
  if (!made || !run({"mcopy", "--version"})) {
    GTEST_SKIP() << "mkfs.vfat or mcopy is missing (dosfstools, mtools: scripts/install-deps.sh)";
  }
  ASSERT_EQ(made, 0);
  const fs::path class_folder = folder.path() / "classe";
  fs::create_directories(class_folder / kResultsFolder);
  Device pc(folder.path() / "data", class_folder, std::string(32, 'e'), "Salle B 2");
  pc.play("LEA", 1);
  pc.play("JEAN-LUC", 2);
  const std::string name = "Salle B 2-" + std::string(32, 'e') + ".txt";
  const fs::path written = class_folder / kResultsFolder / name;
  ASSERT_TRUE(fs::exists(written));
  const fs::path back = folder.path() / "back.txt";
  ASSERT_EQ(run({"mcopy", "-i", image.string(), written.string(), "::/"}), 0);
  ASSERT_EQ(run({"mcopy", "-i", image.string(), "::/" + name, back.string()}), 0);
  const ResultsRead read = read_results(testing::read_file(back));
  EXPECT_EQ(read.refused, std::nullopt);
  EXPECT_EQ(read.sessions, class_sessions(class_folder));
  EXPECT_EQ(read.sessions.size(), 2u);
}

// The menu's book keeps a game for the class it is played for, and the
// class's file is written after it.
TEST(ResultsWriter, EachGameTheMenuKeepsIsWrittenForItsClass) {
  testing::TemporaryFolder folder;
  const fs::path class_folder = folder.path() / "classe";
  fs::create_directories(class_folder / kResultsFolder);
  Device pc(folder.path() / "data", class_folder, std::string(32, 'd'), "PC");
  JournalBook book(
      pc.journal, [](VirtualMs at) { return "2026-01-05 10:00:0" + std::to_string(at / 1000); }, pc.errors);
  book.set_class(kClassId, [&pc] { pc.results.game_kept(); });
  book.choose("LEA");
  book.game_started("word_grid", 1000);
  book.reported(2000, LevelReport{2});
  book.game_ended({GameOutcome::Kind::exited, 0, {}, {}}, 3000);
  const std::vector<ClassSession> written = class_sessions(class_folder);
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0].class_id, kClassId);
  EXPECT_EQ(written[0].entry.player, "LEA");
  EXPECT_EQ(written[0].entry.level, 2);
  EXPECT_EQ(written[0].entry.ended, "2026-01-05 10:00:03");
}

// Forgotten on one device: the class's view leaves the child out at once,
// and another device removes them from its journal and its file when it
// starts next.
TEST(ResultsWriter, AForgottenChildLeavesAnotherDeviceAtItsNextStart) {
  testing::TemporaryFolder folder;
  const fs::path class_folder = folder.path() / "classe";
  fs::create_directories(class_folder / kResultsFolder);
  {
    Device tablet(folder.path() / "tablet", class_folder, std::string(32, 'a'), "tablette");
    tablet.play("LEA", 1);
    tablet.play("TOM", 2);
    tablet.journal.add(game("LEA", 3));  // played with no class: not the class's to forget
  }
  ASSERT_EQ(forget_in_class_folder(class_folder, "LEA", "2026-01-07"), std::nullopt);
  ASSERT_EQ(class_sessions(class_folder).size(), 1u);
  const fs::path file = class_folder / kResultsFolder / results_file_name("tablette", std::string(32, 'a'));
  EXPECT_EQ(read_results(testing::read_file(file)).sessions.size(), 2u);  // until the tablet starts
  Device tablet(folder.path() / "tablet", class_folder, std::string(32, 'a'), "tablette");
  tablet.results.start();
  const auto kept = read_results(testing::read_file(file)).sessions;
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].entry.player, "TOM");
  EXPECT_EQ(tablet.journal.sessions("LEA", "", 0).size(), 1u);
}

}  // namespace
}  // namespace alir
