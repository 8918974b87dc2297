// The class at a glance, from the roster, the class's sessions and the
// teacher's date: what the HTML report and the device's class view both
// show. Each child × each of the nine games (journal/game_scores.h's order):
// the sessions of the week (Monday to Sunday, local time), the last level,
// the scores of the last sessions against their best; who has not played
// this week, who seems stuck; the sessions dated after now (a device's clock
// off) and the players the roster does not name, apart and not counted.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "classroom/class_session.h"
#include "classroom/pupil.h"

namespace alir {

inline constexpr std::size_t kOverviewGames = 9;
inline constexpr std::size_t kTrendSessions = 10;

// Seems stuck at a game: over the child's last kStuckSame scored sessions of
// it the level stayed the same, and the mean score (against the best) of the
// last kStuckMean is below that of the kStuckMean before them. A session
// without a score (left before its end) does not count for the rule.
inline constexpr std::size_t kStuckSame = 5;
inline constexpr std::size_t kStuckMean = 3;

// What the overview counts: dates are "YYYY-MM-DD", local time.
struct OverviewDates {
  std::string now;   // "YYYY-MM-DD HH:MM:SS": a session started after it is in the future
  std::string from;  // the first day counted, "" for no limit
  std::string to;    // the last day counted, "" for no limit
};

// One session as the trend shows it.
struct TrendPoint {
  std::string started;
  std::optional<int> level;
  std::optional<int> score;
  std::optional<int> best;  // journal/game_scores.h's best_score
  // The score against the best, 0 to 1; none without a score or a best.
  std::optional<double> fraction() const;
};

struct GameCell {
  int sessions = 0;       // in the counted days
  int week_sessions = 0;  // in the week
  std::optional<int> last_level;
  std::vector<TrendPoint> trend;  // the last kTrendSessions, oldest first
  bool stuck = false;
};

struct ChildOverview {
  Pupil pupil;
  std::array<GameCell, kOverviewGames> games;  // in the menu's order
  int sessions = 0;
  int week_sessions = 0;
  std::string last_played;  // the start of the child's last session, "" when none
};

struct StuckChild {
  std::string player;
  std::size_t game = 0;  // index in the menu's order
  int level = 0;
  double before = 0;  // the mean of the kStuckMean sessions before the last kStuckMean
  double after = 0;   // the mean of the last kStuckMean
};

// A name the sessions carry that the roster does not.
struct OffRoster {
  std::string player;
  int sessions = 0;
  std::string last_played;
};

struct ClassOverview {
  OverviewDates dates;
  std::string week_first;  // the Monday of the week shown: the week of `to` when it is before now, else of now
  std::string week_last;   // its Sunday
  std::vector<ChildOverview> children;  // in the roster's order
  std::vector<std::string> not_played;  // the players without a session in the week, in the roster's order
  std::vector<StuckChild> stuck;        // in the roster's order, then the games'
  std::vector<ClassSession> future;     // by start
  std::vector<OffRoster> off_roster;    // by name
  int sessions = 0;                     // counted: the roster's, in the counted days
};

// Adds sessions one at a time, in any order (a merge of many devices' files),
// holding no more than each cell's last sessions: a year of a class fits.
class OverviewBuilder {
 public:
  OverviewBuilder(const std::vector<Pupil>& roster, OverviewDates dates);
  void add(const ClassSession& session);
  ClassOverview finish() &&;

 private:
  ClassOverview overview_;
  std::unordered_map<std::string, std::size_t> child_of_;  // by player
  // Each cell's last scored sessions, for the stuck rule.
  std::vector<std::array<std::vector<TrendPoint>, kOverviewGames>> scored_;
  std::map<std::string, OffRoster> off_roster_;
};

// The week (Monday to Sunday) holding a day, "YYYY-MM-DD"; none when the day
// is not a date.
struct Week {
  std::string first, last;
};
std::optional<Week> week_of(std::string_view day);

// The index of a game in the menu's order; none for a name that is not one.
std::optional<std::size_t> game_index(std::string_view game);

// As the report and the class view show them: a stamp "2027-01-04 10:30:00"
// as "04/01/2027 10:30", a day as "04/01/2027"; a score against its best as
// "80 %".
std::string shown_date(std::string_view stamp);
std::string shown_percent(double fraction);

ClassOverview class_overview(const std::vector<Pupil>& roster, const std::vector<ClassSession>& sessions,
                             const OverviewDates& dates);

}  // namespace alir
