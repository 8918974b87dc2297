#include "suite/class_view.h"

#include <algorithm>

#include "journal/player_name.h"
#include "suite/suite_games.h"

namespace alir {
namespace {

// Text-mode colours, as the games use them.
constexpr int kCyan = 11;
constexpr int kMagenta = 13;
constexpr int kWhite = 15;
constexpr int kGrey = 7;

constexpr std::size_t kNameWidth = 13;
constexpr std::size_t kCellWidth = 7;
constexpr std::size_t kWidth = 78;
constexpr std::size_t kGlanceRows = kClassViewLines - 5;  // two lines above the children, three of legend below

// The screen shows code page 437: a text from a file (a class's name, a
// device's label) is shown as a name is folded, in plain capitals.
std::string shown(std::string_view text) { return fold_name(text); }

std::string right(std::string text, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string left(std::string text, std::size_t width) {
  text.resize(std::max(text.size(), width), ' ');
  return text;
}

std::string game_name(std::size_t game) {
  return std::to_string(game + 1) + " " + std::string(suite_games()[game].trains);
}

// A session's score against its best as one character: low, half, full;
// a dot without a score.
char trend_char(const TrendPoint& point) {
  const std::optional<double> f = point.fraction();
  if (!f) return '\xfa';
  if (*f < 1.0 / 3) return '_';
  return *f < 2.0 / 3 ? '\xdc' : '\xdb';
}

// Names one after the other, in lines of the screen's width.
void add_names(std::vector<ClassViewLine>& lines, const std::vector<std::string>& names) {
  std::string line = "  ";
  for (const std::string& name : names) {
    if (line.size() + name.size() + 2 > kWidth) {
      lines.push_back({kWhite, line});
      line = "  ";
    }
    line += name + "  ";
  }
  if (line.size() > 2) lines.push_back({kWhite, line});
}

std::vector<ClassViewPage> in_pages(const std::string& title, const std::vector<ClassViewLine>& lines,
                                    std::size_t per_page) {
  std::vector<ClassViewPage> pages;
  const std::size_t count = std::max<std::size_t>(1, (lines.size() + per_page - 1) / per_page);
  for (std::size_t p = 0; p < count; ++p) {
    ClassViewPage page{count > 1 ? title + " " + std::to_string(p + 1) + "/" + std::to_string(count) : title, {}};
    const auto first = lines.begin() + static_cast<std::ptrdiff_t>(std::min(lines.size(), p * per_page));
    const auto last = lines.begin() + static_cast<std::ptrdiff_t>(std::min(lines.size(), (p + 1) * per_page));
    page.lines.assign(first, last);
    pages.push_back(std::move(page));
  }
  return pages;
}

std::string glance_cell(const GameCell& cell) {
  if (cell.sessions == 0) return " .     ";
  const std::string level = cell.last_level ? "N" + std::to_string(*cell.last_level) : "";
  return right(std::to_string(cell.week_sessions), 2) + " " + left(level, 3) + (cell.stuck ? "!" : " ");
}

std::vector<ClassViewPage> glance(const ClassOverview& o) {
  std::vector<ClassViewLine> rows;
  for (const ChildOverview& child : o.children) {
    std::string line = left(child.pupil.player, kNameWidth);
    for (const GameCell& cell : child.games) line += glance_cell(cell);
    const bool stuck = std::any_of(child.games.begin(), child.games.end(), [](const GameCell& c) { return c.stuck; });
    rows.push_back({child.week_sessions == 0 ? kGrey : stuck ? kMagenta : kWhite, line});
  }
  std::string head = left("ELEVE", kNameWidth);
  for (std::size_t g = 0; g < kOverviewGames; ++g) head += left(" " + std::to_string(g + 1), kCellWidth);
  std::string legend[2];
  for (std::size_t g = 0; g < kOverviewGames; ++g) legend[g < 5 ? 0 : 1] += game_name(g) + "  ";
  std::vector<ClassViewPage> pages = in_pages("LA CLASSE", rows, kGlanceRows);
  for (ClassViewPage& page : pages) {
    page.lines.insert(page.lines.begin(),
                      {{kCyan, "SEMAINE DU " + shown_date(o.week_first) + " AU " + shown_date(o.week_last) + " : " +
                                   std::to_string(o.sessions) + " PARTIES COMPTEES"},
                       {kCyan, head}});
    page.lines.resize(kClassViewLines - 3);
    page.lines.push_back({kGrey, legend[0]});
    page.lines.push_back({kGrey, legend[1]});
    page.lines.push_back({kGrey, "CASE : PARTIES DE LA SEMAINE, DERNIER NIVEAU   ! : SEMBLE BLOQUE"});
  }
  return pages;
}

std::vector<ClassViewPage> notes(const ClassOverview& o) {
  std::vector<ClassViewLine> lines;
  lines.push_back({kCyan, "PAS JOUE CETTE SEMAINE (" + std::to_string(o.not_played.size()) + ")"});
  add_names(lines, o.not_played);
  lines.push_back({});
  lines.push_back({kCyan, "SEMBLE BLOQUE (" + std::to_string(o.stuck.size()) + ")"});
  lines.push_back({kGrey, "  LE MEME NIVEAU SUR SES 5 DERNIERES PARTIES D'UN JEU,"});
  lines.push_back({kGrey, "  ET LA MOYENNE DES 3 DERNIERES SOUS CELLE DES 3 D'AVANT"});
  for (const StuckChild& s : o.stuck) {
    lines.push_back({kMagenta, "  " + s.player + " : " + game_name(s.game) + ", NIVEAU " + std::to_string(s.level) +
                                   ", DE " + shown_percent(s.before) + " A " + shown_percent(s.after)});
  }
  if (!o.future.empty()) {
    lines.push_back({});
    lines.push_back({kCyan, "DATEES DANS LE FUTUR, NON COMPTEES (" + std::to_string(o.future.size()) +
                                ") : L'HORLOGE D'UN APPAREIL EST DECALEE"});
    for (const ClassSession& s : o.future) {
      const std::optional<std::size_t> g = game_index(s.entry.game);
      lines.push_back({kWhite, "  " + shown_date(s.entry.started) + "  " + left(s.entry.player, kNameWidth) +
                                   left(g ? game_name(*g) : s.entry.game, 16) + shown(s.device)});
    }
  }
  if (!o.off_roster.empty()) {
    lines.push_back({});
    lines.push_back(
        {kCyan, "ABSENTS DE LA LISTE DES ELEVES, NON COMPTES (" + std::to_string(o.off_roster.size()) + ")"});
    for (const OffRoster& off : o.off_roster) {
      lines.push_back({kWhite, "  " + left(off.player, kNameWidth) + std::to_string(off.sessions) +
                                   " PARTIES, LA DERNIERE LE " + shown_date(off.last_played)});
    }
  }
  return in_pages("A VOIR", lines, kClassViewLines);
}

ClassViewPage child_page(const ChildOverview& child) {
  ClassViewPage page{"ELEVE : " + child.pupil.player, {}};
  std::string summary =
      std::to_string(child.week_sessions) + " PARTIES CETTE SEMAINE, " + std::to_string(child.sessions) + " EN TOUT";
  if (!child.last_played.empty()) summary += ", LA DERNIERE LE " + shown_date(child.last_played);
  page.lines.push_back({kCyan, summary});
  page.lines.push_back({});
  page.lines.push_back({kCyan, "JEU             SEMAINE EN TOUT NIVEAU  DERNIER SCORE  LES 10 DERNIERES"});
  for (std::size_t g = 0; g < kOverviewGames; ++g) {
    const GameCell& cell = child.games[g];
    std::string line = left(game_name(g), 16) + right(std::to_string(cell.week_sessions), 7) +
                       right(std::to_string(cell.sessions), 8) +
                       right(cell.last_level ? std::to_string(*cell.last_level) : "-", 7);
    std::string score = "-";
    std::string trend;
    if (!cell.trend.empty()) {
      const TrendPoint& last = cell.trend.back();
      score = (last.score ? std::to_string(*last.score) : "-") + (last.best ? "/" + std::to_string(*last.best) : "");
      for (const TrendPoint& point : cell.trend) trend += trend_char(point);
    }
    line += right(score, 15) + "  " + (cell.sessions ? trend : "PAS ENCORE JOUE") + (cell.stuck ? " !" : "");
    page.lines.push_back({cell.sessions == 0 ? kGrey : cell.stuck ? kMagenta : kWhite, line});
    page.lines.push_back({});
  }
  page.lines.push_back({kGrey, "! : SEMBLE BLOQUE (VOIR LA PAGE A VOIR)"});
  return page;
}

void draw(Console& console, const std::string& class_name, const ClassViewPage& page, std::size_t at,
          std::size_t count) {
  console.text_mode(80);
  console.hide_cursor();
  console.set_colour(kWhite, 0);
  const std::string where = "PAGE " + std::to_string(at + 1) + "/" + std::to_string(count);
  const std::string title = (" " + class_name + " : " + page.title).substr(0, kWidth - where.size() - 1);
  console.write_at(1, 2, left(title, kWidth - where.size()) + where);
  for (std::size_t i = 0; i < page.lines.size() && i < kClassViewLines; ++i) {
    console.set_colour(page.lines[i].colour, 0);
    console.write_at(static_cast<int>(i) + 3, 2, page.lines[i].text.substr(0, kWidth));
  }
  console.set_colour(kCyan, 0);
  console.write_at(25, 2, "PGDN OU FLECHES : SUIVANTE   PGUP : D'AVANT   Q : QUITTER   >> ESC : RETOUR");
}

}  // namespace

std::vector<ClassViewPage> class_view_pages(const ClassOverview& overview) {
  std::vector<ClassViewPage> pages = glance(overview);
  std::vector<ClassViewPage> more = notes(overview);
  pages.insert(pages.end(), more.begin(), more.end());
  for (const ChildOverview& child : overview.children) pages.push_back(child_page(child));
  return pages;
}

void show_class_view(Console& console, const ClassOverview& overview, std::string_view class_name) {
  const std::vector<ClassViewPage> pages = class_view_pages(overview);
  const std::string name = shown(class_name);
  std::size_t at = 0;
  for (;;) {
    draw(console, name, pages[at], at, pages.size());
    const std::uint8_t code = console.wait_key();
    if (code == keys::kEscape) return;
    // Only the teacher's key opens the view: Q there ends the suite.
    if (code == 'Q' || code == 'q') console.end_program();
    if (code != 0) continue;
    const std::uint8_t scan = console.wait_key();
    if (scan == keys::kScanPageDown || scan == keys::kScanRight || scan == keys::kScanDown) {
      at = std::min(at + 1, pages.size() - 1);
    } else if (scan == keys::kScanPageUp || scan == keys::kScanLeft || scan == keys::kScanUp) {
      at = at == 0 ? 0 : at - 1;
    }
  }
}

}  // namespace alir
