#include "journal/journal.h"

#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <cstring>

#include "console/messages.h"
#include "journal/journal_file.h"
#include "journal/session_fields.h"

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
    // 4: the class a session was played for ('' for none), the device's
    // label when it came from another device ('' when played here), and a
    // random id that a class's results files carry, so that a merge of many
    // files counts each session once whatever the devices' clocks say.
    "ALTER TABLE sessions ADD COLUMN uid TEXT;"
    "ALTER TABLE sessions ADD COLUMN class_id TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE sessions ADD COLUMN device TEXT NOT NULL DEFAULT '';"
    "UPDATE sessions SET uid = lower(hex(randomblob(16)));"
    "CREATE UNIQUE INDEX sessions_by_uid ON sessions (uid);"
    "CREATE INDEX sessions_by_class ON sessions (class_id, started);",
}};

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

// Why SQLite failed, for the teacher: the usual causes in their words, else
// SQLite's own message.
std::string failure(sqlite3* db, const std::filesystem::path& path) {
  std::string why;
  switch (db ? sqlite3_errcode(db) & 0xff : SQLITE_NOMEM) {
    case SQLITE_NOTADB:
      why = tr("it is not a journal (not an SQLite database)");
      break;
    case SQLITE_CORRUPT:
      why = tr("the file is damaged");
      break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      why = tr("another program keeps it busy");
      break;
    case SQLITE_READONLY:
    case SQLITE_PERM:
      why = tr("it cannot be written");
      break;
    case SQLITE_CANTOPEN:
      why = format(tr("it cannot be opened (%1)"), {std::strerror(sqlite3_system_errno(db))});
      break;
    case SQLITE_FULL:
      why = tr("the disk is full");
      break;
    case SQLITE_IOERR:
      why = tr("the disk cannot be read or written");
      break;
    default:
      why = db ? sqlite3_errmsg(db) : tr("out of memory");
  }
  return format(tr("%1: %2"), {path.string(), why});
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
    // An empty view may hold no pointer, which SQLite would take for NULL.
    check(
        sqlite3_bind_text(stmt_, i, text.empty() ? "" : text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    return *this;
  }
  Statement& bind_null(int i) {
    check(sqlite3_bind_null(stmt_, i));
    return *this;
  }
  Statement& bind(int i, int value) {
    check(sqlite3_bind_int(stmt_, i, value));
    return *this;
  }
  // A session's field as text: a number's INTEGER column stores it as an
  // integer; a number that is none is NULL.
  Statement& bind(int i, FieldKind kind, std::string_view value) {
    if (kind != FieldKind::text && value.empty()) return bind_null(i);
    return bind(i, value);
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
  // A session's field: a number's column as the integer it holds, if it
  // does (NULL is no text either), anything else as its text.
  FieldValue field(int col, FieldKind kind) const {
    if (kind != FieldKind::text) {
      switch (sqlite3_column_type(stmt_, col)) {
        case SQLITE_INTEGER:
          return {{}, sqlite3_column_int64(stmt_, col)};
        case SQLITE_NULL:
          return {};
        default:
          break;
      }
    }
    return {text(col), std::nullopt};
  }

 private:
  void check(int rc) {
    if (rc != SQLITE_OK) fail();
  }
  [[noreturn]] void fail() const { throw JournalError(failure(db_, path_), problem_of(sqlite3_errcode(db_))); }

  sqlite3* db_;
  const std::filesystem::path& path_;
  sqlite3_stmt* stmt_ = nullptr;
};

// The fields of the row s stands on, valid until its next step. A number's
// column is read as the integer it holds rather than made text by SQLite and
// read back, a cost on every row of a long list.
std::array<FieldValue, kSessionFields.size()> fields_of_row(const Statement& s) {
  std::array<FieldValue, kSessionFields.size()> fields;
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = s.field(static_cast<int>(i), kSessionFields[i].kind);
  return fields;
}

// The sessions of the rows a query of the session's fields gives (a row
// whose counts do not read is left out).
std::vector<JournalEntry> sessions_of(Statement& s) {
  std::vector<JournalEntry> out;
  JournalEntry e;
  while (s.step()) {
    if (read_session_fields(fields_of_row(s), e)) out.push_back(e);
  }
  return out;
}

// Each row of s handed to row until it gives false.
void each_row(Statement& s, const Journal::SessionRow& row) {
  JournalEntry e;  // its strings keep their room from one row to the next
  while (s.step()) {
    if (read_session_fields(fields_of_row(s), e) && !row(e)) return;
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
    const std::string message = failure(db_, path);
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
      throw JournalError(format(tr("%1: made by a newer alir (schema %2, this one knows up to %3)"),
                                {path_.string(), std::to_string(version), std::to_string(kSchemaVersion)}),
                         JournalProblem::newer);
    }
    for (int v = version; v < kSchemaVersion; ++v) {
      char* error = nullptr;
      if (sqlite3_exec(db_, kMigrations[static_cast<std::size_t>(v)].data(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = format(tr("%1: cannot bring the journal to schema %2: %3"),
                                           {path_.string(), std::to_string(v + 1), error ? error : ""});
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

void Journal::add(const JournalEntry& e, std::string_view class_id) { keep(e, {}, class_id, {}); }

bool Journal::import(const JournalEntry& e, std::string_view uid, std::string_view class_id, std::string_view device) {
  return keep(e, uid, class_id, device);
}

bool Journal::keep(const JournalEntry& e, std::string_view uid, std::string_view class_id, std::string_view device) {
  Statement(db_, "BEGIN IMMEDIATE", path_).step();
  try {
    std::string marks;
    for (std::size_t i = 0; i < kSessionFields.size(); ++i) marks += ", ?";
    // A new session's id is made here; one carried from elsewhere keeps its
    // own, and is added once.
    Statement insert(db_,
                     "INSERT INTO sessions (uid, class_id, device, " + session_field_names() +
                         ") VALUES (coalesce(?1, lower(hex(randomblob(16)))), ?2, ?3" + marks +
                         ") ON CONFLICT (uid) DO NOTHING",
                     path_);
    if (uid.empty()) {
      insert.bind_null(1);
    } else {
      insert.bind(1, uid);
    }
    insert.bind(2, class_id).bind(3, device);
    const SessionFields fields = session_fields(e);
    for (std::size_t i = 0; i < fields.size(); ++i) {
      insert.bind(static_cast<int>(i) + 4, kSessionFields[i].kind, fields[i]);
    }
    insert.step();
    const bool added = sqlite3_changes(db_) > 0;
    if (added) {
      Statement(db_,
                "INSERT INTO players (name, session_count, last_ended) VALUES (?1, 1, ?2) ON CONFLICT (name)"
                " DO UPDATE SET session_count = session_count + 1, last_ended = max(last_ended, excluded.last_ended)",
                path_)
          .bind(1, e.player)
          .bind(2, e.ended)
          .step();
    }
    Statement(db_, "COMMIT", path_).step();
    return added;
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
              "SELECT " + session_field_names() +
                  " FROM sessions WHERE player = ?1 AND (?2 = '' OR game = ?2)"
                  " ORDER BY started DESC, id DESC LIMIT ?3",
              path_);
  s.bind(1, player).bind(2, game).bind(3, limit > 0 ? limit : -1);
  return sessions_of(s);
}

void Journal::each_session_of(std::string_view player, const SessionRow& row) {
  Statement s(db_,
              "SELECT " + session_field_names() +
                  " FROM sessions INDEXED BY sessions_by_player_time WHERE player = ?1 ORDER BY started, id",
              path_);
  s.bind(1, player);
  each_row(s, row);
}

void Journal::each_session(const SessionRow& row) {
  Statement s(db_,
              "SELECT " + session_field_names() + " FROM sessions INDEXED BY sessions_by_time ORDER BY started, id",
              path_);
  each_row(s, row);
}

void Journal::each_session_of_class(std::string_view class_id, const ClassRow& row) {
  Statement s(db_,
              "SELECT " + session_field_names() +
                  ", uid, device FROM sessions INDEXED BY sessions_by_class WHERE class_id = ?1 ORDER BY started, id",
              path_);
  s.bind(1, class_id);
  JournalEntry e;
  constexpr int uid = static_cast<int>(kSessionFields.size());
  while (s.step()) {
    if (read_session_fields(fields_of_row(s), e) && !row(s.text(uid), s.text(uid + 1), e)) return;
  }
}

int Journal::forget_in_class(const std::string& player, std::string_view class_id) {
  Statement(db_, "BEGIN IMMEDIATE", path_).step();
  try {
    Statement(db_, "DELETE FROM sessions WHERE player = ?1 AND class_id = ?2", path_)
        .bind(1, player)
        .bind(2, class_id)
        .step();
    const int removed = sqlite3_changes(db_);
    // The player stays while they have sessions of other classes or none.
    Statement(db_,
              "UPDATE players SET session_count = (SELECT count(*) FROM sessions WHERE player = name),"
              " last_ended = (SELECT coalesce(max(ended), '') FROM sessions WHERE player = name) WHERE name = ?1",
              path_)
        .bind(1, player)
        .step();
    if (removed > 0) {
      Statement(db_, "DELETE FROM players WHERE name = ?1 AND session_count = 0", path_).bind(1, player).step();
    }
    Statement(db_, "COMMIT", path_).step();
    return removed;
  } catch (...) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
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
