/*
 * Turns a roster and a stream of sessions into the class's overview. The constructor fixes the
 * week and gives each child an index; add then files a session as future, outside the days, off
 * the roster or in a child's cell for its game; finish works out what needs the whole stream: last
 * levels, stuck children and who has not played. scored_ runs parallel to the children, by the
 * same index, and feeds the stuck rule alone. Dates are compared as text, which works because
 * year, month and day stand in that order at fixed widths. class_overview does the whole run for
 * sessions already in memory.
 */
#include "classroom/class_overview.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "journal/game_scores.h"

namespace alir {
namespace {

namespace chr = std::chrono;

// Enough sessions for both halves of the rule: the larger of 5 for the level and 2 × 3 for the two
// means, so 6.
constexpr std::size_t kStuckSessions = std::max(kStuckSame, 2 * kStuckMean);

std::optional<int> number(std::string_view text) {
  int n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // The whole text must be a number: "1a" and an empty text both give none.
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return n;
}

std::optional<chr::sys_days> parse_day(std::string_view day) {
  if (day.size() != 10 || day[4] != '-' || day[7] != '-') return std::nullopt;
  const auto y = number(day.substr(0, 4)), m = number(day.substr(5, 2)), d = number(day.substr(8, 2));
  if (!y || !m || !d) return std::nullopt;
  const chr::year_month_day date{chr::year{*y}, chr::month{static_cast<unsigned>(*m)},
                                 chr::day{static_cast<unsigned>(*d)}};
  // Must come before the conversion to days, which would carry an impossible day over: 2027-02-30
  // would become 2 March.
  if (!date.ok()) return std::nullopt;
  return chr::sys_days{date};
}

std::string day_text(chr::sys_days days) {
  const chr::year_month_day date{days};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()));
  return text;
}

// The view points into the stamp, which must outlive it. A stamp shorter than ten characters is
// given back whole.
std::string_view day_of(std::string_view stamp) { return stamp.substr(0, 10); }

// Keeps the n latest of the points, oldest first, as they come in any order.
void keep_latest(std::vector<TrendPoint>& kept, TrendPoint point, std::size_t n) {
  // The first kept point that started later, so points with the same start stay in the order they
  // came.
  const auto at = std::upper_bound(kept.begin(), kept.end(), point.started,
                                   [](const std::string& s, const TrendPoint& p) { return s < p.started; });
  // A full list whose points all started later has no place for this one. With n = 3 and starts 1,
  // 3, 5, a 0 is dropped here, while a 4 goes in and pushes out the 1.
  if (kept.size() == n && at == kept.begin()) return;
  kept.insert(at, std::move(point));
  if (kept.size() > n) kept.erase(kept.begin());
}

// The range must not be empty, as its length is the divisor. The points from scored_ all have a
// fraction, since add lets no others in.
double mean_fraction(std::vector<TrendPoint>::const_iterator first, std::vector<TrendPoint>::const_iterator last) {
  const double sum =
      std::accumulate(first, last, 0.0, [](double s, const TrendPoint& p) { return s + p.fraction().value_or(0); });
  return sum / static_cast<double>(last - first);
}

// The stuck rule on a cell's last scored sessions, oldest first.
std::optional<StuckChild> stuck_at(const std::vector<TrendPoint>& scored) {
  if (scored.size() < kStuckSessions) return std::nullopt;
  const auto same_from = scored.end() - static_cast<std::ptrdiff_t>(kStuckSame);
  // The first of the last five sessions sets the level the others must share. A missing level
  // there means not stuck; the sixth session back may have any level, as it counts only for the
  // mean.
  const std::optional<int> level = same_from->level;
  if (!level || !std::all_of(same_from, scored.end(), [&](const TrendPoint& p) { return p.level == level; })) {
    return std::nullopt;
  }
  const auto last = scored.end() - static_cast<std::ptrdiff_t>(kStuckMean);
  StuckChild stuck;
  stuck.level = *level;
  // The six sessions split into three and three. Fractions 0.8, 0.6, 0.7 then 0.5, 0.6, 0.4 give
  // 0.7 before and 0.5 after, so the child is stuck; equal means are not enough. The player and
  // game are left for finish to fill in.
  stuck.before = mean_fraction(last - static_cast<std::ptrdiff_t>(kStuckMean), last);
  stuck.after = mean_fraction(last, scored.end());
  if (stuck.after >= stuck.before) return std::nullopt;
  return stuck;
}

}  // namespace

std::optional<double> TrendPoint::fraction() const {
  // Refusing a best of zero or less avoids a division by zero and keeps the clamp's bounds in
  // order. A score above the best counts as the best: 12 against 10 gives 1.
  if (!score || !best || *best <= 0) return std::nullopt;
  return static_cast<double>(std::clamp(*score, 0, *best)) / *best;
}

std::optional<Week> week_of(std::string_view day) {
  const std::optional<chr::sys_days> days = parse_day(day);
  if (!days) return std::nullopt;
  // Weekday subtraction wraps round the week and gives 0 to 6, so a Sunday goes back six days:
  // 2027-01-10 belongs to the week of 2027-01-04.
  const chr::sys_days monday = *days - (chr::weekday{*days} - chr::Monday);
  return Week{day_text(monday), day_text(monday + chr::days{6})};
}

// The index is used directly on a child's games, so the table from game_scores must not be longer
// than kOverviewGames.
std::optional<std::size_t> game_index(std::string_view game) {
  const auto& games = game_scores();
  for (std::size_t k = 0; k < games.size(); ++k) {
    if (games[k].game == game) return k;
  }
  return std::nullopt;
}

OverviewBuilder::OverviewBuilder(const std::vector<Pupil>& roster, OverviewDates dates) {
  overview_.dates = std::move(dates);
  const std::string_view today = day_of(overview_.dates.now);
  // Both views look into overview_.dates, so they are taken after the move above, not from the
  // emptied parameter.
  const std::string_view to = overview_.dates.to;
  // With a last day before today the week shown is that day's, so a report on a past period speaks
  // of its final week. If the chosen text is not a date, the week's bounds stay empty.
  const std::optional<Week> week = week_of(!to.empty() && to < today ? to : today);
  if (week) {
    overview_.week_first = week->first;
    overview_.week_last = week->last;
  }
  for (const Pupil& pupil : roster) {
    // A player listed twice keeps the first entry. The index is the children's count before the
    // push, so it is the position the child is about to take.
    if (!child_of_.emplace(pupil.player, overview_.children.size()).second) continue;
    overview_.children.push_back(ChildOverview{pupil, {}, 0, 0, {}});
  }
  scored_.resize(overview_.children.size());
}

// Does not look for repeats: a session given twice is counted twice.
void OverviewBuilder::add(const ClassSession& session) {
  const JournalEntry& e = session.entry;
  // Tested before the day limits, so a session from the future is set apart even when it also lies
  // outside them.
  if (e.started > overview_.dates.now) {
    overview_.future.push_back(session);
    return;
  }
  const std::string_view day = day_of(e.started);
  if (!overview_.dates.from.empty() && day < overview_.dates.from) return;
  if (!overview_.dates.to.empty() && day > overview_.dates.to) return;
  // Off-roster players are met after the day filter, so their counts cover the same days as the
  // children's. They are not added to the overview's total.
  const auto child_at = child_of_.find(e.player);
  if (child_at == child_of_.end()) {
    OffRoster& off = off_roster_[e.player];
    off.player = e.player;
    ++off.sessions;
    off.last_played = std::max(off.last_played, e.started);
    return;
  }
  const std::optional<std::size_t> game = game_index(e.game);
  // A game the table does not know has no cell, so the session is left out before any counter
  // moves.
  if (!game) return;
  ChildOverview& child = overview_.children[child_at->second];
  GameCell& cell = child.games[*game];
  const bool in_week = day >= overview_.week_first && day <= overview_.week_last;
  ++overview_.sessions;
  ++child.sessions;
  ++cell.sessions;
  child.week_sessions += in_week;
  cell.week_sessions += in_week;
  child.last_played = std::max(child.last_played, e.started);
  TrendPoint point{e.started, e.level, e.score, best_score(e)};
  // Scored sessions have their own list because the trend also holds those without a score: ten
  // abandoned sessions in a row would push out of it the scores the stuck rule needs. The point is
  // copied here, then moved into the trend, so this line must stay first.
  if (point.fraction()) keep_latest(scored_[child_at->second][*game], point, kStuckSessions);
  keep_latest(cell.trend, std::move(point), kTrendSessions);
}

// Uses the builder up: the results are moved out, so it can be called only on an rvalue and
// nothing should be added afterwards.
ClassOverview OverviewBuilder::finish() && {
  for (std::size_t c = 0; c < overview_.children.size(); ++c) {
    ChildOverview& child = overview_.children[c];
    if (child.week_sessions == 0) overview_.not_played.push_back(child.pupil.player);
    for (std::size_t g = 0; g < kOverviewGames; ++g) {
      GameCell& cell = child.games[g];
      // Goes from the newest session back to the first with a level, so a last session without one
      // does not hide the level before it. It looks no further than the trend's ten sessions.
      for (auto it = cell.trend.rbegin(); it != cell.trend.rend() && !cell.last_level; ++it)
        cell.last_level = it->level;
      if (std::optional<StuckChild> stuck = stuck_at(scored_[c][g])) {
        cell.stuck = true;
        stuck->player = child.pupil.player;
        stuck->game = g;
        overview_.stuck.push_back(*stuck);
      }
    }
  }
  std::sort(overview_.future.begin(), overview_.future.end(),
            [](const ClassSession& a, const ClassSession& b) { return a.entry.started < b.entry.started; });
  // The map is ordered by player, which gives the list its order by name.
  for (auto& [name, off] : off_roster_) overview_.off_roster.push_back(std::move(off));
  // The explicit move is needed: a returned member, unlike a local variable, would be copied.
  return std::move(overview_);
}

std::string shown_date(std::string_view stamp) {
  // Too short to hold a date, so it is shown as it is; this also keeps the substr calls below
  // within the text.
  if (stamp.size() < 10) return std::string(stamp);
  std::string date =
      std::string(stamp.substr(8, 2)) + "/" + std::string(stamp.substr(5, 2)) + "/" + std::string(stamp.substr(0, 4));
  // Sixteen characters reach the end of the minutes; the seconds are dropped.
  if (stamp.size() >= 16) date += " " + std::string(stamp.substr(11, 5));
  return date;
}

std::string shown_percent(double fraction) {
  // Rounds to the nearest whole number, halves away from zero: 0.125 gives "13 %".
  return std::to_string(static_cast<int>(std::lround(fraction * 100))) + " %";
}

ClassOverview class_overview(const std::vector<Pupil>& roster, const std::vector<ClassSession>& sessions,
                             const OverviewDates& dates) {
  OverviewBuilder builder(roster, dates);
  for (const ClassSession& session : sessions) builder.add(session);
  return std::move(builder).finish();
}

}  // namespace alir
