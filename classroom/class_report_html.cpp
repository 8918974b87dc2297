/*
 * Renders a finished class overview as one HTML string; it counts no sessions and touches no file.
 * The page opens with the glance section, a table of children by games followed by the lists, and
 * goes on with a section for each child; the helpers append to the same string in page order.
 * Names, dates and other text from the class's files pass through html_text on their way in. A
 * game is known by its index, which has to mean the same game in game_scores(), in a child's cells
 * and in the stuck entries.
 */
#include "classroom/class_report_html.h"

#include <algorithm>
#include <cmath>

#include "journal/game_scores.h"

namespace alir {
namespace {

// Printed on A4, the class at a glance on one page, then a page a child.
constexpr std::string_view kStyle = R"(
@page { size: A4; margin: 12mm; }
body { font: 10pt sans-serif; color: #222; margin: 0 auto; max-width: 186mm; }
h1 { font-size: 15pt; margin: 0 0 1mm; }
h2 { font-size: 12pt; margin: 4mm 0 1mm; }
p { margin: 1mm 0; }
table { border-collapse: collapse; width: 100%; }
th, td { border: 0.2mm solid #999; padding: 0.6mm 1mm; }
tr { break-inside: avoid; }
thead th { background: #e6f2f2; font-size: 7.5pt; overflow-wrap: anywhere; }
table.grid { table-layout: fixed; }
.grid thead th:first-child { width: 26mm; }
.grid td { text-align: center; font-size: 7.5pt; line-height: 1.1; padding: 0.3mm 0.5mm; }
.grid td.none { color: #aaa; }
.grid th[scope=row] { text-align: left; overflow-wrap: anywhere; }
td.stuck { background: #fbe3ec; }
small { color: #666; }
svg.trend { display: block; margin: 0.3mm auto 0; width: 15mm; height: 3mm; }
.child svg.trend { width: 40mm; height: 8mm; }
svg.trend rect { fill: #1b8a8a; }
svg.trend rect.last { fill: #a3206b; }
svg.trend line { stroke: #bbb; stroke-width: 2; }
section.child { break-before: page; }
ul { margin: 1mm 0; padding-left: 6mm; }
.rule { font-size: 8pt; color: #555; }
)";

// Wording only: the rule is not tested here, the page prints the stuck marks that the overview
// brings. If the 5 or the 3 changes where those marks are made, this sentence has to change too.
constexpr std::string_view kStuckRule =
    "Semble bloqué : le même niveau sur ses 5 dernières parties terminées d'un jeu, et la moyenne des scores "
    "des 3 dernières sous celle des 3 d'avant.";

void add(std::string& out, std::string_view text) { out += text; }

// Escaped although it is a date, since the stamp of a session comes from a file. The result is
// HTML already: escaping it again would show the references themselves.
std::string french_date(std::string_view stamp) { return html_text(shown_date(stamp)); }

// The dash stands for no value; a score or level of 0 is printed as 0.
std::string figure(const std::optional<int>& n) { return n ? std::to_string(*n) : "-"; }

// French keeps the singular for 0 and 1: "0 partie", "1 partie", "2 parties".
std::string sessions_text(int n) { return std::to_string(n) + (n > 1 ? " parties" : " partie"); }

// The trend as bars, the oldest first and the last in its own colour, each
// the score against its best; a session without either a short grey dash.
std::string trend_svg(const std::vector<TrendPoint>& trend) {
  // In drawing units: a session takes 10 across, a bar of 8 with 1 free on either side, and a full
  // score is 24 high.
  constexpr int kStep = 10, kHeight = 24;
  std::string label, shapes;
  for (std::size_t i = 0; i < trend.size(); ++i) {
    // The third session (i = 2) starts at x = 21: its bar covers 21 to 29, its dash 23 to 27.
    const int x = static_cast<int>(i) * kStep + 1;
    const std::optional<double> f = trend[i].fraction();
    label += (i ? ", " : "") + (f ? shown_percent(*f) : std::string("sans score"));
    // The dash lies at half height, 12 of 24. When the newest session has no score, no bar gets
    // the colour of the last one, so an older result does not pass for it.
    if (!f) {
      shapes += "<line x1=\"" + std::to_string(x + 2) + "\" y1=\"12\" x2=\"" + std::to_string(x + 6) + "\" y2=\"12\"/>";
      continue;
    }
    // SVG counts y downwards, so a bar starts at the height left over: a fraction of 0.75 gives h
    // = 18 and y = 6. A score of 0 still gets a height of 1, which keeps the session visible.
    const int h = std::max(1, static_cast<int>(std::lround(*f * kHeight)));
    shapes += "<rect" + std::string(i + 1 == trend.size() ? " class=\"last\"" : "") + " x=\"" + std::to_string(x) +
              "\" y=\"" + std::to_string(kHeight - h) + "\" width=\"8\" height=\"" + std::to_string(h) + "\"/>";
  }
  // The width is that of a full trend however many sessions there are, so bars are equally wide
  // from cell to cell and a short trend leaves its right side blank. Without
  // preserveAspectRatio="none" the drawing would not stretch to the two sizes the style gives it.
  // The label holds the percentages, for readers who cannot see the bars.
  return "<svg class=\"trend\" viewBox=\"0 0 " + std::to_string(kTrendSessions * kStep) + " " +
         std::to_string(kHeight) + "\" preserveAspectRatio=\"none\" role=\"img\" aria-label=\"" + html_text(label) +
         "\">" + shapes + "</svg>";
}

std::string game_name(const ClassReport& report, std::size_t game) {
  return html_text(report.title(game_scores()[game].game));
}

// The pointer leads into o.children, so it holds only as long as the overview does. Null when no
// child has that name.
const ChildOverview* child_named(const ClassOverview& o, std::string_view player) {
  for (const ChildOverview& c : o.children) {
    if (c.pupil.player == player) return &c;
  }
  return nullptr;
}

// Gives the name as the teacher wrote it, or the player's own name when the overview has no such
// child, as can happen for a session set apart. Already escaped.
std::string written_name(const ClassOverview& o, std::string_view player) {
  const ChildOverview* child = child_named(o, player);
  return html_text(child ? child->pupil.written : player);
}

void glance_table(std::string& out, const ClassReport& report) {
  const ClassOverview& o = *report.overview;
  add(out, "<table class=\"grid\"><thead><tr><th>Élève</th>");
  for (std::size_t g = 0; g < kOverviewGames; ++g) add(out, "<th>" + game_name(report, g) + "</th>");
  add(out, "</tr></thead><tbody>\n");
  for (const ChildOverview& child : o.children) {
    add(out, "<tr data-player=\"" + html_text(child.pupil.player) + "\" data-week=\"" +
                 std::to_string(child.week_sessions) + "\"><th scope=\"row\">" + html_text(child.pupil.written) +
                 "</th>");
    for (std::size_t g = 0; g < kOverviewGames; ++g) {
      const GameCell& cell = child.games[g];
      std::string attributes = " data-game=\"" + std::string(game_scores()[g].game) + "\" data-sessions=\"" +
                               std::to_string(cell.sessions) + "\" data-week=\"" + std::to_string(cell.week_sessions) +
                               "\"";
      // Without a known level the attribute is left out, not written empty: whoever reads the
      // figures back has to take its absence as no level.
      if (cell.last_level) attributes += " data-level=\"" + std::to_string(*cell.last_level) + "\"";
      // A game without sessions shows a grey dash and keeps its attributes, with
      // data-sessions="0". A game played before but not this week goes on below and shows a bold 0
      // beside its chart.
      if (cell.sessions == 0) {
        add(out, "<td class=\"none\"" + attributes + ">–</td>");
        continue;
      }
      add(out, "<td" + std::string(cell.stuck ? " class=\"stuck\" data-stuck=\"1\"" : "") + attributes + "><b>" +
                   std::to_string(cell.week_sessions) + "</b>" +
                   (cell.last_level ? " <small>niv. " + std::to_string(*cell.last_level) + "</small>" : "") +
                   trend_svg(cell.trend) + "</td>");
    }
    add(out, "</tr>\n");
  }
  add(out,
      "</tbody></table>\n<p class=\"rule\">Dans chaque case : les parties de la semaine, le dernier niveau, "
      "et les scores des 10 dernières parties (la hauteur : le score sur le meilleur possible).</p>\n");
}

// The first two lists are printed even when empty, with a sentence in place of names; the two
// tables of sessions not counted appear only when they have rows.
void lists(std::string& out, const ClassReport& report) {
  const ClassOverview& o = *report.overview;
  add(out, "<h2>Pas joué cette semaine</h2>\n<ul id=\"pas-joue\">");
  for (const std::string& player : o.not_played) {
    add(out, "<li data-player=\"" + html_text(player) + "\">" + written_name(o, player) + "</li>");
  }
  // This item has no data-player, so a check that collects the names finds none.
  if (o.not_played.empty()) add(out, "<li>Tout le monde a joué.</li>");
  add(out, "</ul>\n<h2>Semble bloqué</h2>\n<p class=\"rule\">" + std::string(kStuckRule) + "</p>\n<ul id=\"bloque\">");
  for (const StuckChild& s : o.stuck) {
    add(out, "<li data-player=\"" + html_text(s.player) + "\" data-game=\"" + std::string(game_scores()[s.game].game) +
                 "\">" + written_name(o, s.player) + " : " + game_name(report, s.game) + ", niveau " +
                 std::to_string(s.level) + ", de " + shown_percent(s.before) + " à " + shown_percent(s.after) +
                 "</li>");
  }
  if (o.stuck.empty()) add(out, "<li>Personne.</li>");
  add(out, "</ul>\n");
  if (!o.future.empty()) {
    add(out,
        "<h2>Parties datées dans le futur</h2>\n<p class=\"rule\">L'horloge de l'appareil est sans doute "
        "décalée : ces parties ne sont pas comptées.</p>\n<table id=\"futur\"><thead><tr><th>Date</th>"
        "<th>Élève</th><th>Jeu</th><th>Appareil</th></tr></thead><tbody>");
    for (const ClassSession& s : o.future) {
      // The game's name comes from a results file and may be one that game_scores() lacks; it is
      // then shown as it stands, escaped.
      const std::optional<std::size_t> g = game_index(s.entry.game);
      add(out, "<tr data-id=\"" + html_text(s.id) + "\"><td>" + french_date(s.entry.started) + "</td><td>" +
                   written_name(o, s.entry.player) + "</td><td>" +
                   (g ? game_name(report, *g) : html_text(s.entry.game)) + "</td><td>" + html_text(s.device) +
                   "</td></tr>");
    }
    add(out, "</tbody></table>\n");
  }
  if (!o.off_roster.empty()) {
    add(out,
        "<h2>Joueurs absents de la liste</h2>\n<p class=\"rule\">Des parties portent ces noms, que eleves.txt "
        "ne donne pas : elles ne sont pas comptées.</p>\n<table id=\"hors-liste\"><thead><tr><th>Nom</th>"
        "<th>Parties</th><th>Dernière</th></tr></thead><tbody>");
    for (const OffRoster& off : o.off_roster) {
      // The raw name is shown here, as there is no child to take a written form from.
      add(out, "<tr data-player=\"" + html_text(off.player) + "\" data-sessions=\"" + std::to_string(off.sessions) +
                   "\"><td>" + html_text(off.player) + "</td><td>" + std::to_string(off.sessions) + "</td><td>" +
                   french_date(off.last_played) + "</td></tr>");
    }
    add(out, "</tbody></table>\n");
  }
}

// Starts a new printed page through the style's rule for section.child. Every game gets a row,
// played or not, so the pages of two children can be compared line by line.
void child_page(std::string& out, const ClassReport& report, const ChildOverview& child) {
  add(out, "<section class=\"child\" data-player=\"" + html_text(child.pupil.player) + "\">\n<h1>" +
               html_text(child.pupil.written) + "</h1>\n<p>" + sessions_text(child.week_sessions) + " cette semaine, " +
               std::to_string(child.sessions) + " en tout" +
               (child.last_played.empty() ? std::string() : ", la dernière le " + french_date(child.last_played)) +
               ".</p>\n<table><thead><tr><th>Jeu</th><th>Semaine</th><th>En tout</th><th>Niveau</th><th>Dernier "
               "score</th><th>Les 10 dernières</th></tr></thead><tbody>");
  for (std::size_t g = 0; g < kOverviewGames; ++g) {
    const GameCell& cell = child.games[g];
    std::string last_score = "-";
    // The newest session is at the back of the trend. A score of 7 with a best of 10 gives "7 /
    // 10", and "7" when the best is unknown; a missing score with a known best gives "- / 10". The
    // plain dash remains when there is no session.
    if (!cell.trend.empty()) {
      const TrendPoint& last = cell.trend.back();
      last_score = figure(last.score) + (last.best ? " / " + std::to_string(*last.best) : "");
    }
    add(out, "<tr data-game=\"" + std::string(game_scores()[g].game) + "\"" + (cell.stuck ? " class=\"stuck\"" : "") +
                 "><th scope=\"row\">" + game_name(report, g) + (cell.stuck ? "<br><small>semble bloqué</small>" : "") +
                 "</th><td>" + std::to_string(cell.week_sessions) + "</td><td>" + std::to_string(cell.sessions) +
                 "</td><td>" + figure(cell.last_level) + "</td><td>" + last_score + "</td><td>" +
                 (cell.trend.empty() ? std::string("pas encore joué") : trend_svg(cell.trend)) + "</td></tr>\n");
  }
  add(out, "</tbody></table>\n</section>\n");
}

}  // namespace

// Each character is looked at once, so the & of a reference just written is not escaped again:
// "<b>" becomes "&lt;b&gt;". The quotes matter because names also stand inside attributes.
// Accented letters pass unchanged, as the bytes of a longer UTF-8 character are never equal to one
// of these five. Call it once per text: a second pass would turn "&lt;" into "&amp;lt;".
std::string html_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// report.overview must be set: it is followed without a test, and has to live until the string is
// returned.
std::string class_report_html(const ClassReport& report) {
  const ClassOverview& o = *report.overview;
  const std::string heading = (report.last ? "Rapport final : " : "La classe : ") + html_text(report.class_name);
  // The heading is escaped once and used for both the title and the h1. "comptée" agrees with the
  // number: "1 partie comptée", "12 parties comptées".
  std::string out =
      "<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + heading + "</title>\n<style>" +
      std::string(kStyle) + "</style>\n</head>\n<body>\n<section class=\"glance\">\n<h1>" + heading +
      "</h1>\n<p>Semaine du lundi " + french_date(o.week_first) + " au dimanche " + french_date(o.week_last) + ". " +
      sessions_text(o.sessions) + " comptée" + (o.sessions > 1 ? "s" : "");
  // A bound that was not given is empty and leaves no words in the sentence.
  if (!o.dates.from.empty()) out += " depuis le " + french_date(o.dates.from);
  if (!o.dates.to.empty()) out += " jusqu'au " + french_date(o.dates.to);
  out += ". Fait le " + french_date(o.dates.now) + ".</p>\n";
  glance_table(out, report);
  lists(out, report);
  // Closes the glance section opened with the heading. It has to come before the children, or
  // their page breaks would fall inside that section.
  add(out, "</section>\n");
  for (const ChildOverview& child : o.children) child_page(out, report, child);
  add(out, "</body>\n</html>\n");
  return out;
}

}  // namespace alir
