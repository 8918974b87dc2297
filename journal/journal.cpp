#include "journal/journal.h"

#include <sqlite3.h>

#include <array>

#include "journal/journal_file.h"

namespace alir {
namespace {

constexpr int kBusyTimeoutMs = 5000;  // another suite writing: wait for it

// Each step brings the schema from version k to k + 1.
constexpr std::array<std::string_view, Journal::kSchemaVersion> kMigrations{{
    // 1: the sessions.
    "CREATE TABLE sessions ("
    " id INTEGER PRIMARY KEY,"
    " player TEXT NOT NULL,"
    " game TEXT NOT NULL,"
    " started TEXT NOT NULL,"
    " ended TEXT NOT NULL,"
    " level INTEGER,"
    " right_answers INTEGER NOT NULL,"
    " asked INTEGER NOT NULL,"
    " score INTEGER,"
    " ending TEXT NOT NULL,"
    " error_code INTEGER);",
    // 2: the players on their own (the one chosen last is remembered), and
    // the sessions found by player.
    "CREATE TABLE players (name TEXT PRIMARY KEY, chosen INTEGER NOT NULL DEFAULT 0);"
    "INSERT INTO players (name) SELECT DISTINCT player FROM sessions;"
    "CREATE INDEX sessions_by_player ON sessions (player, game, started);",
    // 3: the list and the export read their rows in order from an index: a
    // player's sessions by time with every column (the list reads no row of
    // the table, so a small page cache holds what it reads), and every
    // session by time. Each player keeps their count of sessions and the end
    // of the last, so that the players are read without their sessions.
    "CREATE INDEX sessions_by_player_time ON sessions"
    " (player, started, id, game, ended, level, right_answers, asked, score, ending, error_code);"
    "CREATE INDEX sessions_by_time ON sessions (started);"
    "ALTER TABLE players ADD COLUMN session_count INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE players ADD COLUMN last_ended TEXT NOT NULL DEFAULT '';"
    "UPDATE players SET session_count = (SELECT count(*) FROM sessions WHERE player = name),"
    " last_ended = (SELECT coalesce(max(ended), '') FROM sessions WHERE player = name);",
}};

constexpr std::string_view kSessionColumns =
    "player, game, started, ended, level, right_answers, asked, score, ending, error_code";

// The problem of SQLite's error code.
JournalProblem problem_of(int sqlite_code) {
  switch (sqlite_code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return JournalProblem::damaged;
    case SQLITE_READONLY:
      return JournalProblem::read_only;
    default:
      return JournalProblem::unusable;
  }
}

class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql, const std::filesystem::path& path) : db_(db), path_(path) {
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK) fail();
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& bind(int i, std::string_view text) {
    check(sqlite3_bind_text(stmt_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    return *this;
  }
  Statement& bind(int i, int value) {
    check(sqlite3_bind_int(stmt_, i, value));
    return *this;
  }
  Statement& bind(int i, std::optional<int> value) {
    check(value ? sqlite3_bind_int(stmt_, i, *value) : sqlite3_bind_null(stmt_, i));
    return *this;
  }
  // True while there is a row.
  bool step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) fail();
    return false;
  }
  // Valid until the next step.
  std::string_view text(int col) const {
    const unsigned char* t = sqlite3_column_text(stmt_, col);
    return t ? std::string_view(reinterpret_cast<const char*>(t)) : std::string_view();
  }
  int integer(int col) const { return sqlite3_column_int(stmt_, col); }
  std::optional<int> maybe(int col) const {
    if (sqlite3_column_type(stmt_, col) == SQLITE_NULL) return std::nullopt;
    return integer(col);
  }

 private:
  void check(int rc) {
    if (rc != SQLITE_OK) fail();
  }
  [[noreturn]] void fail() const {
    throw JournalError(path_.string() + ": " + sqlite3_errmsg(db_), problem_of(sqlite3_errcode(db_)));
  }

  sqlite3* db_;
  const std::filesystem::path& path_;
  sqlite3_stmt* stmt_ = nullptr;
};

// Into e, whose strings keep their room from one row to the next.
void read_entry(const Statement& s, JournalEntry& e) {
  e.player = s.text(0);
  e.game = s.text(1);
  e.started = s.text(2);
  e.ended = s.text(3);
  e.level = s.maybe(4);
  e.right = s.integer(5);
  e.asked = s.integer(6);
  e.score = s.maybe(7);
  e.end = session_end_named(s.text(8)).value_or(SessionEnd::interrupted);
  e.error_code = s.maybe(9);
}

JournalEntry entry_of(const Statement& s) {
  JournalEntry e;
  read_entry(s, e);
  return e;
}

// Each row of s handed to row until it gives false.
void each_row(Statement& s, const Journal::SessionRow& row) {
  JournalEntry e;
  while (s.step()) {
    read_entry(s, e);
    if (!row(e)) return;
  }
}

}  // namespace

std::optional<std::filesystem::path> journal_path(const char* xdg_data_home, const char* home) {
  if (xdg_data_home && *xdg_data_home == '/') return std::filesystem::path(xdg_data_home) / "alir" / "journal.sqlite";
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "alir" / "journal.sqlite";
  return std::nullopt;
}

Journal::Journal(const std::filesystem::path& path) : path_(path) {
  prepare_journal_file(path);
  // One thread uses a journal: no lock taken for each column read.
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
      SQLITE_OK) {
    const std::string message = path.string() + ": " + (db_ ? sqlite3_errmsg(db_) : "cannot open");
    sqlite3_close(db_);
    throw JournalError(message);
  }
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  try {
    Statement(db_, "PRAGMA journal_mode = WAL", path_).step();
    // With WAL, NORMAL keeps the database whole when a program dies; only a
    // power cut may lose the last sessions written.
    Statement(db_, "PRAGMA synchronous = NORMAL", path_).step();
    migrate();
  } catch (...) {
    sqlite3_close(db_);
    throw;
  }
}

Journal::~Journal() { sqlite3_close(db_); }

void Journal::migrate() {
  // The version is read inside the write transaction, so that two suites
  // opening an old journal at once migrate it once.
  Statement(db_, "BEGIN IMMEDIATE", path_).step();
  try {
    const int version = [this] {
      Statement read(db_, "PRAGMA user_version", path_);
      read.step();
      return read.integer(0);
    }();
    if (version > kSchemaVersion) {
      throw JournalError(path_.string() + ": made by a newer alir (schema " + std::to_string(version) +
                             ", this one knows up to " + std::to_string(kSchemaVersion) + ")",
                         JournalProblem::newer);
    }
    for (int v = version; v < kSchemaVersion; ++v) {
      char* error = nullptr;
      if (sqlite3_exec(db_, kMigrations[static_cast<std::size_t>(v)].data(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = path_.string() + ": cannot bring the journal to schema " + std::to_string(v + 1) +
                                    ": " + (error ? error : "");
        sqlite3_free(error);
        throw JournalError(message);
      }
    }
    // A pragma takes no parameter; the number is this build's own constant.
    if (version < kSchemaVersion) {
      Statement(db_, "PRAGMA user_version = " + std::to_string(kSchemaVersion), path_).step();
    }
    Statement(db_, "COMMIT", path_).step();
  } catch (...) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Journal::add(const JournalEntry& e) {
  Statement(db_, "BEGIN IMMEDIATE", path_).step();
  try {
    Statement(db_,
              "INSERT INTO players (name, session_count, last_ended) VALUES (?1, 1, ?2) ON CONFLICT (name)"
              " DO UPDATE SET session_count = session_count + 1, last_ended = max(last_ended, excluded.last_ended)",
              path_)
        .bind(1, e.player)
        .bind(2, e.ended)
        .step();
    Statement insert(
        db_,
        "INSERT INTO sessions (" + std::string(kSessionColumns) + ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)",
        path_);
    insert.bind(1, e.player).bind(2, e.game).bind(3, e.started).bind(4, e.ended).bind(5, e.level);
    insert.bind(6, e.right).bind(7, e.asked).bind(8, e.score).bind(9, session_end_name(e.end)).bind(10, e.error_code);
    insert.step();
    Statement(db_, "COMMIT", path_).step();
  } catch (...) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

std::vector<PlayerSummary> Journal::players() {
  Statement s(db_, "SELECT name, session_count, last_ended FROM players ORDER BY chosen DESC, name", path_);
  std::vector<PlayerSummary> out;
  while (s.step()) out.push_back({std::string(s.text(0)), s.integer(1), std::string(s.text(2))});
  return out;
}

void Journal::choose(const std::string& player) {
  Statement(db_,
            "INSERT INTO players (name, chosen) VALUES (?1, (SELECT coalesce(max(chosen), 0) + 1 FROM players))"
            " ON CONFLICT (name) DO UPDATE SET chosen = excluded.chosen",
            path_)
      .bind(1, player)
      .step();
}

std::optional<std::string> Journal::last_chosen() {
  Statement s(db_, "SELECT name FROM players WHERE chosen > 0 ORDER BY chosen DESC LIMIT 1", path_);
  if (!s.step()) return std::nullopt;
  return std::string(s.text(0));
}

std::vector<JournalEntry> Journal::sessions(std::string_view player, std::string_view game, int limit) {
  Statement s(db_,
              "SELECT " + std::string(kSessionColumns) +
                  " FROM sessions WHERE player = ?1 AND (?2 = '' OR game = ?2)"
                  " ORDER BY started DESC, id DESC LIMIT ?3",
              path_);
  s.bind(1, player).bind(2, game).bind(3, limit > 0 ? limit : -1);
  std::vector<JournalEntry> out;
  while (s.step()) out.push_back(entry_of(s));
  return out;
}

void Journal::each_session_of(std::string_view player, const SessionRow& row) {
  Statement s(db_,
              "SELECT " + std::string(kSessionColumns) +
                  " FROM sessions INDEXED BY sessions_by_player_time WHERE player = ?1 ORDER BY started, id",
              path_);
  s.bind(1, player);
  each_row(s, row);
}

void Journal::each_session(const SessionRow& row) {
  Statement s(
      db_, "SELECT " + std::string(kSessionColumns) + " FROM sessions INDEXED BY sessions_by_time ORDER BY started, id",
      path_);
  each_row(s, row);
}

int Journal::forget(const std::string& player) {
  Statement(db_, "BEGIN IMMEDIATE", path_).step();
  try {
    Statement(db_, "DELETE FROM sessions WHERE player = ?1", path_).bind(1, player).step();
    const int removed = sqlite3_changes(db_);
    Statement(db_, "DELETE FROM players WHERE name = ?1", path_).bind(1, player).step();
    Statement(db_, "COMMIT", path_).step();
    return removed;
  } catch (...) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

}  // namespace alir
