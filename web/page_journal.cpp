#include "web/page_journal.h"

#include <emscripten.h>

#include <algorithm>
#include <charconv>

#include "console/backend/main_access.h"
#include "journal/csv_export.h"
#include "journal/player_name.h"
#include "suite/menu.h"
#include "suite/suite_games.h"
#include "web/word_list.h"

namespace alir {
namespace {

// clang-format off
EM_ASYNC_JS(int, page_journal_read, (), {
  Module.alirJournalText = await Module.alirPage.journalRead();
  return lengthBytesUTF8(Module.alirJournalText) + 1;
});
EM_JS(void, page_journal_copy, (char* out, int size), {
  stringToUTF8(Module.alirJournalText, out, size);
  Module.alirJournalText = "";
});
EM_JS(void, page_journal_add, (const char* line), {
  Module.alirPage.journalAdd(UTF8ToString(line));
});
EM_JS(void, page_journal_choose, (const char* name), {
  Module.alirPage.journalChoose(UTF8ToString(name));
});
// clang-format on

std::vector<std::string_view> fields(std::string_view line) {
  std::vector<std::string_view> out;
  for (;;) {
    const std::size_t tab = line.find('\t');
    out.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return out;
    line.remove_prefix(tab + 1);
  }
}

std::optional<int> number(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string text(const std::optional<int>& n) { return n ? std::to_string(*n) : std::string(); }

}  // namespace

std::string session_line(const JournalEntry& e) {
  return e.player + "\t" + e.game + "\t" + e.started + "\t" + e.ended + "\t" + text(e.level) + "\t" +
         std::to_string(e.right) + "\t" + std::to_string(e.asked) + "\t" + text(e.score) + "\t" +
         std::string(session_end_name(e.end)) + "\t" + text(e.error_code);
}

std::optional<JournalEntry> session_of_line(std::string_view line) {
  const std::vector<std::string_view> f = fields(line);
  if (f.size() != 10) return std::nullopt;
  JournalEntry e;
  e.player = f[0];
  e.game = f[1];
  e.started = f[2];
  e.ended = f[3];
  e.level = number(f[4]);
  const auto right = number(f[5]);
  const auto asked = number(f[6]);
  const auto end = session_end_named(f[8]);
  if (!right || !asked || !end) return std::nullopt;
  e.right = *right;
  e.asked = *asked;
  e.score = number(f[7]);
  e.end = *end;
  e.error_code = number(f[9]);
  return e;
}

PageBook::PageBook() : RecordingBook(local_time_stamp(0)) {}

// The script gives one line a player ("P", name), the last chosen first,
// then one line a session ("S", its fields), the oldest first; first, when
// the browser refused its storage or emptied it, a line "U" and which.
void PageBook::load() {
  const int size = page_journal_read();
  std::string all(static_cast<std::size_t>(size), '\0');
  page_journal_copy(all.data(), size);
  all.resize(all.find('\0'));
  std::string_view rest(all);
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (line.starts_with("P\t")) {
      if (const auto name = player_name(line.substr(2))) players_.push_back(*name);
    } else if (line.starts_with("S\t")) {
      if (auto e = session_of_line(line.substr(2))) sessions_.push_back(std::move(*e));
    } else if (line == "U\trefused") {
      unkept_ = JournalProblem::refused;
    } else if (line == "U\temptied") {
      unkept_ = JournalProblem::emptied;
    }
  }
  if (!players_.empty()) player_ = players_.front();
}

std::string PageBook::csv() const {
  return journal_csv(sessions_, [](std::string_view game) {
    for (const SuiteGame& g : suite_games()) {
      if (g.name == game) return std::string(g.title);
    }
    return std::string(game);
  });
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
  page_journal_choose(name.c_str());
}

std::vector<JournalEntry> PageBook::sessions(std::string_view game, int count) {
  std::vector<JournalEntry> out;
  for (auto it = sessions_.rbegin(); it != sessions_.rend() && static_cast<int>(out.size()) < count; ++it) {
    if (it->game == game && player_ && it->player == *player_) out.push_back(*it);
  }
  return out;
}

void PageBook::keep(const JournalEntry& entry) {
  sessions_.push_back(entry);
  page_journal_add(session_line(entry).c_str());
}

namespace {

PageBook* loaded = nullptr;  // once read; the CSV button waits for it

}  // namespace

int play_page_suite(Console& console) {
  static PageBook book;
  if (!loaded) {
    book.load();
    loaded = &book;
  }
  Session& session = MainAccess::session(console);
  book.set_stamp(local_time_stamp(session.start_time_of_day()));
  session.set_report_listener(loaded);
  return play_menu(console, built_game, {}, &book, page_list_line, {}, book.unkept());
}

}  // namespace alir

// The page's sessions as CSV, for its download button ("" before they are read).
extern "C" EMSCRIPTEN_KEEPALIVE const char* alir_journal_csv() {
  static std::string text;
  text = alir::loaded ? alir::loaded->csv() : std::string();
  return text.c_str();
}
