// The players and their sessions in the browser: kept in the page's
// IndexedDB (stores "players" and "sessions", the fields of the native
// journal), read once at start and written as each session ends. The page
// asks no name at start: it plays as the last player chosen, or the guest,
// and J on the menu chooses or adds one. Storage that the browser refuses
// (the book then keeps this visit's sessions only), or emptied, is said on
// the menu.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "journal/journal_problem.h"
#include "journal/recording_book.h"

namespace alir {

class PageBook final : public RecordingBook {
 public:
  PageBook();
  // The page's journal, read from the browser's storage (waits for it).
  void load();
  // Every session, as the CSV export of the native journal writes them.
  std::string csv() const;
  // Why the browser keeps nothing, lost what it kept, or may lose it.
  std::optional<JournalProblem> unkept() const;

  std::optional<std::string> player() override;
  std::vector<std::string> players() override;
  void choose(const std::string& name) override;
  std::vector<JournalEntry> sessions(std::string_view game, int count) override;
  std::string problem() override { return ""; }
  // A session gone from the journal (a child forgotten in the class).
  void forget(const JournalEntry& entry) { std::erase(sessions_, entry); }

 private:
  void keep(const JournalEntry& entry) override;

  std::vector<std::string> players_;  // the last chosen first
  std::vector<JournalEntry> sessions_;
  std::optional<std::string> player_;
  std::optional<JournalProblem> unkept_;
};

// A session's fields, separated as the page passes them; back, none unless
// the line holds as many fields as a session has.
std::string page_session_line(const JournalEntry& e);
std::optional<JournalEntry> page_session_of_line(std::string_view line);

// A game's name as the menu shows it, by its program's name.
std::string page_game_title(std::string_view game);

// The suite in the canvas, with the page's journal (read at the first
// start). Key scripts replayed on the page play the suite without it.
int play_page_suite(Console& console);

}  // namespace alir
