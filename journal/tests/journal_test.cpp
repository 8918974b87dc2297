// The journal in SQLite: sessions written and read back, the players, the
// schema brought forward, two writers at once, a newer schema refused, the
// files for the user alone.
#include "journal/journal.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace alir {
namespace {

namespace fs = std::filesystem;

class JournalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "alir-journal-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    path_ = folder_ / "alir" / "journal.sqlite";
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Runs SQL on the file directly, as another program would.
  void exec(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
  }

  fs::path folder_;
  fs::path path_;
};

JournalEntry session(std::string player, std::string game, std::string started, std::optional<int> score) {
  return {std::move(player), std::move(game), started, started, 2, 3, 4, score, SessionEnd::escape, std::nullopt};
}

std::vector<JournalEntry> every_session(Journal& journal) {
  std::vector<JournalEntry> out;
  journal.each_session([&out](const JournalEntry& e) {
    out.push_back(e);
    return true;
  });
  return out;
}

TEST_F(JournalTest, KeepsSessionsAndPlayers) {
  {
    Journal journal(path_);  // the folder is made
    journal.add(session("LEA", "word_grid", "2026-01-05 10:00:00", 3));
    journal.add(session("TOM", "char_spot", "2026-01-05 10:05:00", -12));
    journal.add(session("TOM", "char_spot", "2026-01-04 08:00:00", 1));  // written later, played before
    JournalEntry error = session("LEA", "word_recall", "2026-01-06 09:00:00", std::nullopt);
    error.level.reset();
    error.end = SessionEnd::error;
    error.error_code = 2;
    journal.add(error);
    journal.choose("TOM");
    journal.choose("ANNE");
    journal.choose("LEA");
  }
  Journal journal(path_);  // opened again: everything is there
  EXPECT_EQ(journal.last_chosen(), "LEA");
  const auto players = journal.players();
  ASSERT_EQ(players.size(), 3u);
  EXPECT_EQ(players[0].name, "LEA");
  EXPECT_EQ(players[0].sessions, 2);
  EXPECT_EQ(players[0].last_played, "2026-01-06 09:00:00");
  EXPECT_EQ(players[1].name, "ANNE");
  EXPECT_EQ(players[1].sessions, 0);
  EXPECT_EQ(players[2].name, "TOM");
  EXPECT_EQ(players[2].sessions, 2);
  EXPECT_EQ(players[2].last_played, "2026-01-05 10:05:00");

  const auto lea = journal.sessions("LEA", "", 0);
  ASSERT_EQ(lea.size(), 2u);
  EXPECT_EQ(lea[0].game, "word_recall");  // the newest first
  EXPECT_EQ(lea[0].level, std::nullopt);
  EXPECT_EQ(lea[0].score, std::nullopt);
  EXPECT_EQ(lea[0].end, SessionEnd::error);
  EXPECT_EQ(lea[0].error_code, 2);
  EXPECT_EQ(lea[1], session("LEA", "word_grid", "2026-01-05 10:00:00", 3));
  EXPECT_EQ(journal.sessions("LEA", "word_grid", 0).size(), 1u);
  EXPECT_EQ(journal.sessions("TOM", "", 1)[0].score, -12);
  EXPECT_EQ(every_session(journal).size(), 4u);

  EXPECT_EQ(journal.forget("LEA"), 2);
  EXPECT_TRUE(journal.sessions("LEA", "", 0).empty());
  EXPECT_EQ(journal.players().size(), 2u);
  EXPECT_EQ(every_session(journal).size(), 2u);
}

// The list and the export read the sessions by time, those of one moment
// in the order they were written, and stop when asked.
TEST_F(JournalTest, ReadsSessionsOneAtATimeInTheirOrder) {
  Journal journal(path_);
  const std::vector<std::pair<std::string, std::string>> written{
      {"LEA", "2026-01-05 10:00:00"}, {"TOM", "2026-01-04 09:00:00"}, {"LEA", "2026-01-03 08:00:00"},
      {"LEA", "2026-01-05 10:00:00"}, {"TOM", "2026-01-05 10:00:00"},
  };
  for (std::size_t i = 0; i < written.size(); ++i) {
    journal.add(session(written[i].first, "g", written[i].second, static_cast<int>(i)));
  }
  const auto scores = [](const std::vector<JournalEntry>& entries) {
    std::vector<std::optional<int>> out;
    for (const JournalEntry& e : entries) out.push_back(e.score);
    return out;
  };
  EXPECT_EQ(scores(every_session(journal)), (std::vector<std::optional<int>>{2, 1, 0, 3, 4}));
  std::vector<JournalEntry> lea;
  journal.each_session_of("LEA", [&lea](const JournalEntry& e) {
    lea.push_back(e);
    return true;
  });
  EXPECT_EQ(scores(lea), (std::vector<std::optional<int>>{2, 0, 3}));
  EXPECT_EQ(lea[0], session("LEA", "g", "2026-01-03 08:00:00", 2));
  int taken = 0;
  journal.each_session([&taken](const JournalEntry&) { return ++taken < 2; });
  EXPECT_EQ(taken, 2);
}

// A number another program wrote as something else reads as its text does:
// none where a number may be none, the row left out where a count does not
// read; an integer read as stored, if an int holds it.
TEST_F(JournalTest, NumbersWrittenOtherwiseReadAsTheirText) {
  struct Case {
    const char* set;
    std::optional<JournalEntry> expected;
  };
  const JournalEntry e = session("LEA", "g", "2026-01-05 10:00:00", 1);
  const auto with_score = [&e](std::optional<int> score) {
    JournalEntry out = e;
    out.score = score;
    return out;
  };
  const std::vector<Case> cases{
      {"score = -2147483648", with_score(-2147483648)},
      {"score = 2147483648", with_score(std::nullopt)},
      {"score = 2.5", with_score(std::nullopt)},
      {"score = '7 points'", with_score(std::nullopt)},
      {"score = X'3132'", with_score(12)},
      {"score = NULL", with_score(std::nullopt)},
      {"asked = 4.5", std::nullopt},
      {"right_answers = 'trois'", std::nullopt},
  };
  for (const Case& c : cases) {
    fs::remove_all(folder_);
    Journal(path_).add(e);
    exec(std::string("UPDATE sessions SET ") + c.set);
    Journal journal(path_);
    const std::vector<JournalEntry> expected = c.expected ? std::vector{*c.expected} : std::vector<JournalEntry>{};
    EXPECT_EQ(journal.sessions("LEA", "", 0), expected) << c.set;
    EXPECT_EQ(every_session(journal), expected) << c.set;
  }
}

TEST_F(JournalTest, NamesAreDataNotSql) {
  Journal journal(path_);
  const std::string name = "X'); DROP TABLE sessions; --";
  journal.add(session(name, "g", "2026-01-05 10:00:00", 1));
  EXPECT_EQ(journal.sessions(name, "", 0).size(), 1u);
  EXPECT_EQ(journal.forget(name), 1);
}

TEST_F(JournalTest, WalModeAndTheSchemaVersion) {
  Journal journal(path_);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* s = nullptr;
  for (const auto& [pragma, expected] : {std::pair{"PRAGMA journal_mode", std::string("wal")},
                                         std::pair{"PRAGMA user_version", std::to_string(Journal::kSchemaVersion)}}) {
    ASSERT_EQ(sqlite3_prepare_v2(db, pragma, -1, &s, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_EQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), expected) << pragma;
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
}

// A journal of the first schema (sessions only, no players table) is
// brought forward with its sessions whole.
TEST_F(JournalTest, AnOldSchemaIsMigrated) {
  fs::create_directories(path_.parent_path());
  exec(
      "CREATE TABLE sessions (id INTEGER PRIMARY KEY, player TEXT NOT NULL, game TEXT NOT NULL,"
      " started TEXT NOT NULL, ended TEXT NOT NULL, level INTEGER, right_answers INTEGER NOT NULL,"
      " asked INTEGER NOT NULL, score INTEGER, ending TEXT NOT NULL, error_code INTEGER);"
      "INSERT INTO sessions VALUES (1, 'LEA', 'word_grid', '2025-06-01 10:00:00', '2025-06-01 10:04:00',"
      " 3, 2, 5, 2, 'esc', NULL);"
      "INSERT INTO sessions VALUES (2, 'TOM', 'char_spot', '2025-06-02 10:00:00', '2025-06-02 10:04:00',"
      " 1, 1, 1, 22, 'normal', NULL);"
      "PRAGMA user_version = 1;");
  Journal journal(path_);
  const auto players = journal.players();
  ASSERT_EQ(players.size(), 2u);
  EXPECT_EQ(players[0].name, "LEA");
  EXPECT_EQ(players[0].sessions, 1);
  EXPECT_EQ(players[0].last_played, "2025-06-01 10:04:00");
  const auto lea = journal.sessions("LEA", "", 0);
  ASSERT_EQ(lea.size(), 1u);
  EXPECT_EQ(lea[0].started, "2025-06-01 10:00:00");
  EXPECT_EQ(lea[0].asked, 5);
  EXPECT_EQ(lea[0].end, SessionEnd::escape);
  EXPECT_EQ(every_session(journal).size(), 2u);  // read through the indexes made
  journal.add(session("LEA", "word_grid", "2026-01-05 10:00:00", 4));
  EXPECT_EQ(journal.sessions("LEA", "", 0).size(), 2u);
}

struct ClassRow {
  std::string uid;
  std::string device;
  JournalEntry entry;
};

std::vector<ClassRow> class_rows(Journal& journal, std::string_view class_id) {
  std::vector<ClassRow> out;
  journal.each_session_of_class(class_id, [&out](std::string_view uid, std::string_view device, const JournalEntry& e) {
    out.push_back({std::string(uid), std::string(device), e});
    return true;
  });
  return out;
}

// A class's sessions each have an id of their own, made once: the
// migration gives the old ones theirs; a session carried in with a known
// id is not added again, nor counted for its player.
TEST_F(JournalTest, ClassSessionsHaveIdsAndAreImportedOnce) {
  const std::string a(32, 'a');
  {
    fs::create_directories(path_.parent_path());
    exec(
        "CREATE TABLE sessions (id INTEGER PRIMARY KEY, player TEXT NOT NULL, game TEXT NOT NULL,"
        " started TEXT NOT NULL, ended TEXT NOT NULL, level INTEGER, right_answers INTEGER NOT NULL,"
        " asked INTEGER NOT NULL, score INTEGER, ending TEXT NOT NULL, error_code INTEGER);"
        "INSERT INTO sessions VALUES (1, 'LEA', 'g', '2025-06-01 10:00:00', '2025-06-01 10:04:00',"
        " 3, 2, 5, 2, 'esc', NULL);"
        "INSERT INTO sessions VALUES (2, 'LEA', 'g', '2025-06-02 10:00:00', '2025-06-02 10:04:00',"
        " 3, 2, 5, 2, 'esc', NULL);"
        "PRAGMA user_version = 1;");
    Journal journal(path_);
    EXPECT_TRUE(class_rows(journal, a).empty());
    const auto none = class_rows(journal, "");  // played with no class
    ASSERT_EQ(none.size(), 2u);
    EXPECT_EQ(none[0].uid.size(), 32u);
    EXPECT_NE(none[0].uid, none[1].uid);
    journal.add(session("LEA", "g", "2026-01-05 10:00:00", 1), a);
    journal.add(session("TOM", "g", "2026-01-04 10:00:00", 2), a);
  }
  Journal journal(path_);
  const auto played = class_rows(journal, a);
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0].entry.player, "TOM");  // by time
  EXPECT_EQ(played[0].device, "");
  EXPECT_NE(played[0].uid, played[1].uid);
  const JournalEntry carried = session("ZOE", "g", "2026-01-06 10:00:00", 3);
  const std::string uid(32, 'c');
  EXPECT_TRUE(journal.import(carried, uid, a, "PC2"));
  EXPECT_FALSE(journal.import(carried, uid, a, "PC2"));
  EXPECT_FALSE(journal.import(session("LEA", "g", "2026-01-05 10:00:00", 1), played[1].uid, a, "PC2"));
  const auto rows = class_rows(journal, a);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2].uid, uid);
  EXPECT_EQ(rows[2].device, "PC2");
  EXPECT_EQ(rows[2].entry, carried);
  EXPECT_EQ(journal.players().back().name, "ZOE");
  EXPECT_EQ(journal.players().back().sessions, 1);

  // Forgotten in the class: the player's other sessions stay.
  EXPECT_EQ(journal.forget_in_class("LEA", a), 1);
  EXPECT_EQ(class_rows(journal, a).size(), 2u);
  EXPECT_EQ(journal.sessions("LEA", "", 0).size(), 2u);
  EXPECT_EQ(journal.forget_in_class("TOM", a), 1);
  for (const PlayerSummary& p : journal.players()) EXPECT_NE(p.name, "TOM");
}

TEST_F(JournalTest, ANewerSchemaIsRefusedAndLeftAlone) {
  fs::create_directories(path_.parent_path());
  exec("CREATE TABLE later (x); PRAGMA user_version = 99;");
  try {
    Journal journal(path_);
    FAIL() << "opened";
  } catch (const JournalError& e) {
    EXPECT_NE(std::string(e.what()).find("newer"), std::string::npos) << e.what();
    EXPECT_EQ(e.problem(), JournalProblem::newer);
  }
  exec("INSERT INTO later VALUES (1);");  // still whole and usable by its own version
}

TEST_F(JournalTest, AFileThatIsNotAJournalIsReported) {
  fs::create_directories(path_.parent_path());
  const std::string notes = "this is not a database, but a teacher's notes\n";
  std::FILE* f = std::fopen(path_.c_str(), "w");
  std::fputs(notes.c_str(), f);
  std::fclose(f);
  try {
    Journal journal(path_);
    FAIL() << "opened";
  } catch (const JournalError& e) {
    EXPECT_EQ(e.problem(), JournalProblem::damaged) << e.what();
  }
  EXPECT_EQ(fs::file_size(path_), notes.size());  // not overwritten
}

TEST_F(JournalTest, AFolderThatCannotBeMadeIsReported) {
  std::FILE* f = std::fopen(path_.parent_path().c_str(), "w");  // a file where the folder goes
  std::fclose(f);
  try {
    Journal journal(path_);
    FAIL() << "opened";
  } catch (const JournalError& e) {
    EXPECT_EQ(e.problem(), JournalProblem::no_folder) << e.what();
  }
}

// The journal and its folder that the user may read but not write (root
// writes anywhere: the journal is then opened as nobody).
TEST_F(JournalTest, AReadOnlyJournalIsReported) {
  Journal(path_).add(session("LEA", "g", "2026-01-01 00:00:00", 0));
  fs::permissions(path_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  fs::permissions(path_.parent_path(), fs::perms::owner_write, fs::perm_options::remove);
  // The journal and its folder are the user's alone: nobody is let in to read.
  fs::permissions(path_, fs::perms::others_read, fs::perm_options::add);
  for (const fs::path& f : {folder_, path_.parent_path()}) {
    fs::permissions(f, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
  }
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    constexpr uid_t kNobody = 65534;
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
    try {
      Journal journal(path_);
    } catch (const JournalError& e) {
      _exit(e.problem() == JournalProblem::read_only ? 0 : 3);
    }
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: opened, 2: cannot become nobody, 3: another problem";
  fs::permissions(path_.parent_path(), fs::perms::owner_write, fs::perm_options::add);
}

// Two programs writing at the same time: every session of both is kept.
TEST_F(JournalTest, TwoWritersAtOnce) {
  Journal(path_).add(session("FIRST", "g", "2026-01-01 00:00:00", 0));
  constexpr int kEach = 150;
  std::vector<pid_t> children;
  for (const char* player : {"LEA", "TOM"}) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      int status = 0;
      try {
        Journal journal(path_);
        for (int i = 0; i < kEach; ++i) journal.add(session(player, "g", "2026-01-02 00:00:00", i));
      } catch (const JournalError&) {
        status = 1;
      }
      _exit(status);
    }
    children.push_back(pid);
  }
  for (const pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  Journal journal(path_);
  EXPECT_EQ(journal.sessions("LEA", "", 0).size(), static_cast<std::size_t>(kEach));
  EXPECT_EQ(journal.sessions("TOM", "", 0).size(), static_cast<std::size_t>(kEach));
  EXPECT_EQ(every_session(journal).size(), static_cast<std::size_t>(2 * kEach + 1));
  for (const PlayerSummary& p : journal.players()) EXPECT_EQ(p.sessions, p.name == "FIRST" ? 1 : kEach) << p.name;
}

unsigned mode_of(const fs::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

constexpr const char* kJournalFiles[] = {"", "-wal", "-shm"};  // the journal and the files SQLite makes beside it

// A child's results are for the user alone, whatever the umask: the folder
// and the folders made above it, the journal and its companions.
TEST_F(JournalTest, IsTheUsersAloneWhateverTheUmask) {
  const fs::path path = folder_ / "data" / "alir" / "journal.sqlite";
  for (const mode_t mask : {022u, 000u}) {
    fs::remove_all(folder_ / "data");
    const mode_t before = ::umask(mask);
    {
      Journal journal(path);
      journal.add(session("LEA", "g", "2026-01-01 00:00:00", 0));
      EXPECT_EQ(mode_of(folder_ / "data"), 0700u) << "umask " << mask;
      EXPECT_EQ(mode_of(folder_ / "data" / "alir"), 0700u) << "umask " << mask;
      for (const char* suffix : kJournalFiles) {
        EXPECT_EQ(mode_of(path.string() + suffix), 0600u) << "journal.sqlite" << suffix << ", umask " << mask;
      }
    }
    ::umask(before);
  }
}

// A journal, and the companions a program ended without closing it left,
// that others could read (made under an older alir) are narrowed on open.
TEST_F(JournalTest, AWiderJournalIsNarrowedOnOpen) {
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    Journal journal(path_);
    journal.add(session("LEA", "g", "2026-01-01 00:00:00", 0));
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  for (const char* suffix : kJournalFiles) {
    ASSERT_TRUE(fs::exists(path_.string() + suffix)) << suffix;
    fs::permissions(path_.string() + suffix, fs::perms(0644));
  }
  Journal journal(path_);
  for (const char* suffix : kJournalFiles) EXPECT_EQ(mode_of(path_.string() + suffix), 0600u) << suffix;
  EXPECT_EQ(journal.sessions("LEA", "", 0).size(), 1u);
}

TEST(JournalPath, FromTheDataFolder) {
  EXPECT_EQ(journal_path("/data", "/home/lea"), fs::path("/data/alir/journal.sqlite"));
  EXPECT_EQ(journal_path(nullptr, "/home/lea"), fs::path("/home/lea/.local/share/alir/journal.sqlite"));
  EXPECT_EQ(journal_path("relative", "/home/lea"), fs::path("/home/lea/.local/share/alir/journal.sqlite"));
  EXPECT_EQ(journal_path(nullptr, nullptr), std::nullopt);
}

}  // namespace
}  // namespace alir
