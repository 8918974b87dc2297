// The journal of the players' sessions: an SQLite database (WAL mode, so
// that a crash loses at most the session being written, and two suites may
// write at once). Each session is written in a transaction of its own. The
// schema carries its version in PRAGMA user_version and is brought forward
// on opening.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "journal/journal_entry.h"
#include "journal/journal_problem.h"

struct sqlite3;

namespace alir {

// A journal that cannot be opened, read or written: the message says which
// file and what SQLite said, the problem why in a word.
class JournalError : public std::runtime_error {
 public:
  explicit JournalError(const std::string& message, JournalProblem problem = JournalProblem::unusable)
      : std::runtime_error(message), problem_(problem) {}
  JournalProblem problem() const { return problem_; }

 private:
  JournalProblem problem_;
};

// journal.sqlite in the user's data folder ($XDG_DATA_HOME/alir, or
// ~/.local/share/alir); none when neither variable gives a folder
// (lists/word_folder.h's no_user_folder says why).
std::optional<std::filesystem::path> journal_path(const char* xdg_data_home, const char* home);

struct PlayerSummary {
  std::string name;
  int sessions = 0;
  std::string last_played;  // "" when none
};

class Journal {
 public:
  // The schema version this build writes.
  static constexpr int kSchemaVersion = 4;

  // Opens or creates the database (and its folder), migrating an older
  // schema; a newer one is refused. Throws JournalError.
  explicit Journal(const std::filesystem::path& path);
  ~Journal();
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // A session played on this device, for the class of that id ("" for
  // none); it gets a random id of its own.
  void add(const JournalEntry& entry, std::string_view class_id = {});
  // A session carried from elsewhere (a results file), with its id, class
  // and device's label; false when the journal has that id already.
  bool import(const JournalEntry& entry, std::string_view uid, std::string_view class_id, std::string_view device);
  // The players, the one chosen last first, then by name.
  std::vector<PlayerSummary> players();
  // Remembers the player chosen (a new one is added).
  void choose(const std::string& player);
  std::optional<std::string> last_chosen();
  // The player's sessions of a game (every game when game is empty), the
  // newest first, at most limit of them (0: all).
  std::vector<JournalEntry> sessions(std::string_view player, std::string_view game, int limit);
  // Sessions handed over one at a time, oldest first, until row gives false:
  // the player's (the list), or every one (the export). A journal of any
  // size is read in the memory of one row.
  using SessionRow = std::function<bool(const JournalEntry&)>;
  void each_session_of(std::string_view player, const SessionRow& row);
  void each_session(const SessionRow& row);
  // The sessions of a class, oldest first, each with its id and the label
  // of the device it came from ("" for this one), until row gives false.
  using ClassRow = std::function<bool(std::string_view uid, std::string_view device, const JournalEntry&)>;
  void each_session_of_class(std::string_view class_id, const ClassRow& row);
  // Removes the player and their sessions; gives how many sessions went.
  int forget(const std::string& player);
  // Removes the player's sessions of that class (the player goes too once
  // they have none left); gives how many went.
  int forget_in_class(const std::string& player, std::string_view class_id);

 private:
  void migrate();
  bool keep(const JournalEntry& entry, std::string_view uid, std::string_view class_id, std::string_view device);

  std::filesystem::path path_;
  sqlite3* db_ = nullptr;
};

}  // namespace alir
