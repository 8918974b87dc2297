#include "suite/results_page.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "journal/game_scores.h"
#include "suite/menu_screen.h"
#include "suite/suite_games.h"

namespace alir {
namespace {

using namespace menu_screen;

constexpr int kFirstRow = 5;  // game k (from 0) on row kFirstRow + 2k
constexpr int kBarX = 136;    // the first bar's left edge
constexpr int kBarWidth = 14;
constexpr int kBarStep = 17;
constexpr int kBarHeight = 14;
constexpr int kDetailRows = 16;

constexpr KeyStroke kEscapeKey{keys::kEscape, 0};
constexpr std::array kOverviewKeys{KeyLabel{3, std::nullopt, "CHIFFRE : DETAIL"},
                                   KeyLabel{22, kEscapeKey, ">> ESC : RETOUR"}};
constexpr KeyLine kOverviewKeyLine{24, kBright, kOverviewKeys};
constexpr std::array kGuestKeys{KeyLabel{3, kEscapeKey, ">> ESC : RETOUR"}};
constexpr KeyLine kGuestKeyLine{24, kBright, kGuestKeys};
constexpr std::string_view kDetailBack = ">> UNE TOUCHE : RETOUR";

std::string right_aligned(std::string text, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string field(const std::optional<int>& n, std::size_t width) {
  return right_aligned(n ? std::to_string(*n) : "-", width);
}

// "2026-12-24 13:40:05" shown as "24/12 13:40".
std::string short_date(const std::string& stamp) {
  if (stamp.size() < 16) return stamp;
  return stamp.substr(8, 2) + "/" + stamp.substr(5, 2) + " " + stamp.substr(11, 5);
}

std::string_view end_shown(const JournalEntry& e) {
  switch (e.end) {
    case SessionEnd::normal:
      return "";
    case SessionEnd::escape:
      return "ESC";
    case SessionEnd::error:
      return "ERREUR";
    case SessionEnd::interrupted:
      return "COUPE";
  }
  return "";
}

// The oldest session first; the newest in white, the others in cyan. A
// session without a score is a short magenta dash halfway up, as its "-".
void draw_bars(Console& console, int row, const std::vector<JournalEntry>& newest_first) {
  const int base = 8 * row - 1;
  int x = kBarX;
  for (auto it = newest_first.rbegin(); it != newest_first.rend(); ++it, x += kBarStep) {
    const std::optional<int> height = bar_height(*it, kBarHeight);
    if (!height) {
      const int middle = base - kBarHeight / 2;
      console.fill_box(x + kBarWidth / 2 - 3, middle, x + kBarWidth / 2 + 2, middle + 1, kFrame);
      continue;
    }
    const int colour = std::next(it) == newest_first.rend() ? kBright : kText;
    console.fill_box(x, base - *height + 1, x + kBarWidth - 1, base, colour);
  }
}

void overview(Console& console, PlayerBook& book) {
  const std::string player = book.player().value_or(std::string(kGuest));
  page(console, " RESULTATS : " + player + " ");
  if (player == kGuest) {
    write_at(console, 5, 3, kText, "POUR UN INVITE, RIEN N'EST GARDE");
    write_at(console, 7, 3, kText, "J SUR LE MENU : CHOISIR UN JOUEUR");
    write_key_line(console, kGuestKeyLine);
    return;
  }
  write_key_line(console, kOverviewKeyLine);
  write_at(console, 3, 3, kFrame, "   NIV SCORE   LES 10 DERNIERES");
  for (std::size_t k = 0; k < kSuiteSize; ++k) {
    const int row = kFirstRow + 2 * static_cast<int>(k);
    const std::vector<JournalEntry> last = book.sessions(suite_games()[k].name, kBarSessions);
    std::string line = std::to_string(k + 1);
    if (last.empty()) {
      line += "    PAS ENCORE JOUE";
    } else {
      line += field(last.front().level, 5) + field(last.front().score, 6);
    }
    write_at(console, row, 3, last.empty() ? kFrame : kText, line);
    if (!last.empty()) draw_bars(console, row, last);
  }
}

bool detail(Console& console, PlayerBook& book, std::size_t k, int idle_ms) {
  const SuiteGame& game = suite_games()[k];
  page(console, " " + std::to_string(k + 1) + " " + std::string(game.title) + " ");
  write_at(console, 3, 2, kFrame, "DATE         NIV JUSTES SCORE FIN");
  const std::vector<JournalEntry> last = book.sessions(game.name, kDetailRows);
  if (last.empty()) write_at(console, 5, 3, kText, "PAS ENCORE JOUE");
  for (std::size_t i = 0; i < last.size(); ++i) {
    const JournalEntry& e = last[i];
    const std::string answers = std::to_string(e.right) + "/" + std::to_string(e.asked);
    const std::string line = short_date(e.started) + " " + field(e.level, 4) + right_aligned(answers, 7) +
                             field(e.score, 6) + " " + std::string(end_shown(e));
    write_at(console, 5 + static_cast<int>(i), 2, i == 0 ? kBright : kText, line);
  }
  write_at(console, 24, 3, kBright, kDetailBack);
  const auto code = key_unless_idle(console, idle_ms);
  if (code == 0) console.wait_key();
  return code.has_value();
}

}  // namespace

std::optional<int> bar_height(const JournalEntry& session, int max_height) {
  const std::optional<int> best = best_score(session);
  if (!session.score || !best) return std::nullopt;
  const int score = std::clamp(*session.score, 0, *best);
  // Rounded to the nearest pixel, never below the foot.
  return std::max(1, (score * max_height + *best / 2) / *best);
}

bool results_page(Console& console, PlayerBook& book, int idle_ms) {
  // The guest keeps nothing: no detail to show.
  const bool guest = book.player().value_or(std::string(kGuest)) == kGuest;
  for (;;) {
    overview(console, book);
    const auto code = key_unless_idle(console, idle_ms);
    if (!code) return false;
    if (code == keys::kEscape) return true;
    if (code == 0) {
      console.wait_key();
      continue;
    }
    if (code >= '1' && code <= '9' && !guest &&
        !detail(console, book, static_cast<std::size_t>(*code - '1'), idle_ms)) {
      return false;
    }
  }
}

TapKeys results_keys_at(const ScreenText& text, const Tap& tap) {
  if (shows(text, 24, 3, kDetailBack)) return {KeyStroke{' ', 0}};
  for (const KeyLine& line : {kGuestKeyLine, kOverviewKeyLine}) {
    if (TapKeys keys = keys_on_line(text, line, tap); !keys.empty()) return keys;
  }
  // A game's line of the overview: its text row and the row above, where
  // its bars stand too.
  const int k = (tap.row - kFirstRow + 1) / 2;
  if (!shows(text, kOverviewKeyLine) || tap.row < kFirstRow - 1 || k >= static_cast<int>(kSuiteSize)) return {};
  return {KeyStroke{static_cast<std::uint8_t>('1' + k), 0}};
}

}  // namespace alir
