#include "web/page_journal.h"

#include <algorithm>
#include <array>

#include "console/backend/main_access.h"
#include "journal/csv_export.h"
#include "journal/player_name.h"
#include "journal/session_fields.h"
#include "suite/game_help.h"
#include "suite/menu.h"
#include "suite/suite_games.h"
#include "web/bridge.h"
#include "web/page_class.h"
#include "web/word_list.h"

namespace alir {

std::string page_session_line(const JournalEntry& e) {
  const SessionFields fields = session_fields(e);
  std::string line = fields[0];
  for (std::size_t i = 1; i < fields.size(); ++i) line += page::kSeparator + fields[i];
  return line;
}

std::optional<JournalEntry> page_session_of_line(std::string_view line) {
  std::array<std::string_view, kSessionFields.size()> fields;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::size_t end = line.find(page::kSeparator);
    if ((end == std::string_view::npos) != (i + 1 == fields.size())) return std::nullopt;
    fields[i] = line.substr(0, end);
    line.remove_prefix(end == std::string_view::npos ? line.size() : end + 1);
  }
  return session_of_fields(fields);
}

namespace {

bool transient = false;  // the browser refused to keep the page's storage for good

}  // namespace

PageBook::PageBook() : RecordingBook(local_time_stamp(0)) {}

void PageBook::load() {
  const std::string all = page::journal_read();
  std::string_view rest(all);
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (line.size() < 2 || line[1] != page::kSeparator) continue;
    if (line[0] == page::kPlayerLine) {
      if (const auto name = player_name(line.substr(2))) players_.push_back(*name);
    } else if (line[0] == page::kSessionLine) {
      if (auto e = page_session_of_line(line.substr(2))) sessions_.push_back(std::move(*e));
    } else if (line[0] == page::kUnkeptLine) {
      const std::string_view why = line.substr(2);
      if (why == page::kRefused) unkept_ = JournalProblem::refused;
      if (why == page::kEmptied) unkept_ = JournalProblem::emptied;
    }
  }
  if (!players_.empty()) player_ = players_.front();
}

std::string page_game_title(std::string_view game) {
  for (const SuiteGame& g : suite_games()) {
    if (g.name == game) return std::string(g.title);
  }
  return std::string(game);
}

std::string PageBook::csv() const { return journal_csv(sessions_, page_game_title); }

std::optional<JournalProblem> PageBook::unkept() const {
  if (!unkept_ && transient) return JournalProblem::transient;
  return unkept_;
}

// The page plays as the guest until a player is chosen.
std::optional<std::string> PageBook::player() { return player_.value_or(std::string(kGuest)); }

std::vector<std::string> PageBook::players() {
  std::vector<std::string> known;
  for (const std::string& p : players_) {
    if (p != kGuest) known.push_back(p);
  }
  return known;
}

void PageBook::choose(const std::string& name) {
  player_ = name;
  std::erase(players_, name);
  players_.insert(players_.begin(), name);
  page::journal_choose(name);
}

std::vector<JournalEntry> PageBook::sessions(std::string_view game, int count) {
  std::vector<JournalEntry> out;
  // New sessions are added at the back, so walking backwards gives the latest first; a count of 0
  // or less gives none.
  for (auto it = sessions_.rbegin(); it != sessions_.rend() && static_cast<int>(out.size()) < count; ++it) {
    if (it->game == game && player_ && it->player == *player_) out.push_back(*it);
  }
  return out;
}

void PageBook::keep(const JournalEntry& entry) {
  sessions_.push_back(entry);
  page::journal_add(page_session_line(entry));
  keep_class_session(entry);
}

namespace {

PageBook* loaded = nullptr;  // once read; the CSV button waits for it

// A game of the suite that says under the picture how to answer while it is
// played, as its help says it; the menu's hint comes back when it ends,
// however it ends.
GameEntry with_answer_hint(std::string_view name) {
  GameEntry game = built_game(name);
  if (!game) return game;
  return [game = std::move(game), name = std::string(name)](Console& console) {
    struct MenuHintAfter {
      ~MenuHintAfter() { page::game_hint(""); }
    } after;
    page::game_hint(answer_text(name));
    return game(console);
  };
}

}  // namespace

int play_page_suite(Console& console) {
  static PageBook book;
  if (!loaded) {
    book.load();
    load_page_class([](const JournalEntry& e) { book.forget(e); });
    loaded = &book;
  }
  Session& session = MainAccess::session(console);
  book.set_stamp(local_time_stamp(session.start_time_of_day()));
  session.set_report_listener(loaded);
  return play_page_class(console, {with_answer_hint,
                                   {},
                                   &book,
                                   page_list_line,
                                   page_sentence_line,
                                   [] { return book.unkept(); },
                                   page_class_notice});
}

}  // namespace alir

// The browser refused the page's request to keep its storage for good (asked
// once the journal or a word list holds something): the menu says it.
void alir_storage_transient() { alir::transient = true; }

// The page's sessions as CSV, for its download button ("" before they are read).
const char* alir_journal_csv() {
  static std::string text;
  text = alir::loaded ? alir::loaded->csv() : std::string();
  return text.c_str();
}
