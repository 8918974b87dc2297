// The class at a glance: the week, the trend, who has not played, who seems
// stuck, and what is set apart (the future, names off the roster).
#include "classroom/class_overview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace alir {
namespace {

// Wednesday 6 January 2027, at 14:00: the week runs from Monday the 4th to
// Sunday the 10th.
const OverviewDates kWednesday{"2027-01-06 14:00:00", "", ""};

// Shown name, folded key, sign. Sessions refer to a child by the key, and the overview's children
// follow this order: 0 is Léa, 1 is Noé, 2 is Inès.
const std::vector<Pupil> kRoster{{"Léa", "LEA", "chat"}, {"Noé", "NOE", ""}, {"Inès", "INES", "lune"}};

// Runs on across the tests, so no two sessions made by grid() share an id.
int g_next_id = 0;

// A word_grid session: its best is the questions asked, 10.
ClassSession grid(const std::string& player, const std::string& started, std::optional<int> level = 2,
                  std::optional<int> score = 5) {
  ClassSession s;
  s.id = "s" + std::to_string(++g_next_id);
  s.class_id = "c";
  s.entry.player = player;
  s.entry.game = "word_grid";
  s.entry.started = started;
  s.entry.ended = started;
  s.entry.level = level;
  // With ten questions a score reads directly as tenths: 5 is a fraction of 0.5.
  s.entry.asked = 10;
  s.entry.score = score;
  return s;
}

constexpr std::size_t kGrid = 5;  // word_grid in the menu's order

TEST(ClassOverview, TheWeekRunsFromMondayToSundayAndTheFutureIsApart) {
  const std::vector<ClassSession> sessions{
      grid("LEA", "2027-01-03 18:00:00"),                                      // the Sunday before
      grid("LEA", "2027-01-04 00:00:00"),                                      // Monday, at midnight
      grid("LEA", "2027-01-06 13:59:59"), grid("LEA", "2027-01-06 14:00:01"),  // a minute after now
      grid("NOE", "2027-01-07 09:00:00"),                                      // tomorrow: a clock a day off
      grid("NOE", "2027-01-03 09:00:00"),
  };
  const ClassOverview o = class_overview(kRoster, sessions, kWednesday);
  EXPECT_EQ(o.week_first, "2027-01-04");
  EXPECT_EQ(o.week_last, "2027-01-10");
  const GameCell& lea = o.children[0].games[kGrid];
  // Sunday the 3rd, Monday at midnight and the 6th at 13:59:59 make three; the last two are in the
  // week. The one dated 14:00:01 is not counted anywhere here.
  EXPECT_EQ(lea.sessions, 3);
  EXPECT_EQ(lea.week_sessions, 2);
  EXPECT_EQ(o.children[0].last_played, "2027-01-06 13:59:59");
  EXPECT_EQ(o.children[1].week_sessions, 0);
  // Léa's three and Noé's one of the 3rd; the two dated after now are left out of the total.
  EXPECT_EQ(o.sessions, 4);
  ASSERT_EQ(o.future.size(), 2U);
  EXPECT_EQ(o.future[0].entry.started, "2027-01-06 14:00:01");
  EXPECT_EQ(o.future[1].entry.player, "NOE");
  // Noé has played, but not in this week, which is what the list goes by. Inès has no session at
  // all.
  EXPECT_EQ(o.not_played, (std::vector<std::string>{"NOE", "INES"}));
}

TEST(ClassOverview, WeeksAcrossMonthsYearsAndLeapDays) {
  struct Row {
    const char* day;
    const char* monday;
    const char* sunday;
  };
  // A Friday whose week spans two years, a leap day whose week ends in March, then a Sunday and
  // the Monday after it, which must fall in different weeks.
  for (const Row& row :
       {Row{"2027-01-01", "2026-12-28", "2027-01-03"}, Row{"2024-02-29", "2024-02-26", "2024-03-03"},
        Row{"2027-01-10", "2027-01-04", "2027-01-10"}, Row{"2027-01-11", "2027-01-11", "2027-01-17"}}) {
    SCOPED_TRACE(row.day);
    const std::optional<Week> week = week_of(row.day);
    ASSERT_TRUE(week);
    EXPECT_EQ(week->first, row.monday);
    EXPECT_EQ(week->last, row.sunday);
  }
  // A day February does not have, a month without its zero, nothing at all, and a letter where a
  // digit belongs: none of them gives a week.
  for (const char* bad : {"2027-02-30", "2027-1-05", "", "2027-01-0x"}) EXPECT_FALSE(week_of(bad)) << bad;
}

TEST(ClassOverview, TheTrendIsTheLastSessionsOldestFirstInWhateverOrderTheyCome) {
  std::vector<ClassSession> sessions;
  for (int day = 1; day <= 14; ++day) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "2026-12-%02d 10:00:00", day);
    // The scores go 1 to 10, then 0 on the 11th, and 1, 2, 3 after it, so the place of a session
    // in the trend can be told by its fraction.
    sessions.push_back(grid("INES", stamp, day <= 12 ? 1 : 3, day % 11));
  }
  sessions.back().entry.level.reset();  // the last session stopped before its level was chosen
  // The seed is fixed, so the order is mixed but the same at each run; only the start times can
  // put it right again.
  std::shuffle(sessions.begin(), sessions.end(), std::mt19937(7));
  const ClassOverview o = class_overview(kRoster, sessions, kWednesday);
  const GameCell& cell = o.children[2].games[kGrid];
  ASSERT_EQ(cell.trend.size(), kTrendSessions);
  // Of the 14 sessions the trend keeps the latest, from the 5th to the 14th, so index 5 is the
  // 10th.
  EXPECT_EQ(cell.trend.front().started, "2026-12-05 10:00:00");
  EXPECT_EQ(cell.trend.back().started, "2026-12-14 10:00:00");
  EXPECT_EQ(cell.trend[5].fraction(), 1.0);  // the 10th: 10 of 10
  EXPECT_EQ(cell.trend[6].fraction(), 0.0);  // the 11th: 0
  // The 14th has no level, so the answer comes from the 13th, the latest session that has one.
  EXPECT_EQ(cell.last_level, 3);
  // The trend is cut short but the count is not: all 14 sessions are in it, and none falls in the
  // week of 4 January.
  EXPECT_EQ(cell.sessions, 14);
  EXPECT_EQ(cell.week_sessions, 0);
}

// The stuck rule, on a child's word_grid sessions, oldest first.
TEST(ClassOverview, SeemsStuckByTheStatedRule) {
  // One child's history: levels and scores run in step, oldest first, and an empty score is a
  // session left before its end.
  struct Row {
    const char* name;
    std::vector<std::optional<int>> levels;
    std::vector<std::optional<int>> scores;
    bool stuck;
  };
  // The last six scored sessions are split into two halves and their scores compared. In the first
  // row 6, 6, 6 falls to 5, 5, 5. In the even row both halves average 6, which is no fall. In the
  // last row the window is 9, 1, 1 then 1, 9, 9, which rises. The level need not be the same over
  // all six: the 1 that opens the first row does no harm, but the 3 in third place of the second
  // row does.
  const std::vector<Row> rows{
      {"the same level, scores falling", {1, 2, 2, 2, 2, 2}, {6, 6, 6, 5, 5, 5}, true},
      {"scores falling but the level changed", {2, 2, 3, 2, 2, 2}, {6, 6, 6, 5, 5, 5}, false},
      {"the same level, scores rising", {2, 2, 2, 2, 2, 2}, {5, 5, 5, 6, 6, 6}, false},
      {"the same level, scores even", {2, 2, 2, 2, 2, 2}, {5, 6, 7, 7, 6, 5}, false},
      {"only five scored sessions", {2, 2, 2, 2, 2}, {9, 9, 9, 1, 1}, false},
      {"a session left before its score does not count", {2, 2, 2, 2, 2, 2, 2}, {6, 6, 6, std::nullopt, 5, 5, 5}, true},
      {"the last sessions' rule only", {2, 2, 2, 2, 2, 2, 2, 2}, {9, 9, 9, 1, 1, 1, 9, 9}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<ClassSession> sessions;
    for (std::size_t i = 0; i < row.levels.size(); ++i) {
      // Four sessions a day, from 10:00 to 13:00: i = 5 gives 2027-01-02 11:00:00. Even the eighth
      // stays before now, so none is set apart as future.
      sessions.push_back(grid("NOE", "2027-01-0" + std::to_string(i / 4 + 1) + " 1" + std::to_string(i % 4) + ":00:00",
                              row.levels[i], row.scores[i]));
    }
    // Handed over newest first, so a rule that trusted the incoming order would take the halves
    // the wrong way round.
    std::reverse(sessions.begin(), sessions.end());
    const ClassOverview o = class_overview(kRoster, sessions, kWednesday);
    EXPECT_EQ(o.children[1].games[kGrid].stuck, row.stuck);
    ASSERT_EQ(o.stuck.size(), row.stuck ? 1U : 0U);
    if (!row.stuck) continue;
    EXPECT_EQ(o.stuck[0].player, "NOE");
    EXPECT_EQ(o.stuck[0].game, kGrid);
    EXPECT_EQ(o.stuck[0].level, 2);
    // The averages of the two halves as fractions of the ten questions: 6 of 10, then 5 of 10.
    // They hold for both stuck rows, as the unscored session is skipped.
    EXPECT_DOUBLE_EQ(o.stuck[0].before, 0.6);
    EXPECT_DOUBLE_EQ(o.stuck[0].after, 0.5);
  }
}

TEST(ClassOverview, NamesOffTheRosterAndDaysOutsideTheLimitsAreNotCounted) {
  const std::vector<ClassSession> sessions{
      grid("LEA", "2026-12-20 10:00:00"),   grid("LEA", "2026-12-21 10:00:00"),   grid("LEA", "2026-12-27 23:59:59"),
      grid("LEA", "2026-12-28 00:00:00"),   grid("LUCAS", "2026-12-22 10:00:00"), grid("LUCAS", "2026-12-23 10:00:00"),
      grid("LUCAS", "2026-12-29 10:00:00"),
  };
  // Both limits are included, the last day up to its final second: the 21st and the 27th at
  // 23:59:59 count, the 20th and the 28th at midnight do not.
  const ClassOverview o = class_overview(kRoster, sessions, {"2027-01-06 14:00:00", "2026-12-21", "2026-12-27"});
  // The week shown is the last of the days counted.
  EXPECT_EQ(o.week_first, "2026-12-21");
  EXPECT_EQ(o.children[0].sessions, 2);
  EXPECT_EQ(o.children[0].week_sessions, 2);
  EXPECT_EQ(o.sessions, 2);
  ASSERT_EQ(o.off_roster.size(), 1U);
  EXPECT_EQ(o.off_roster[0].player, "LUCAS");
  // The limits apply to names off the roster as well: Lucas's session of the 29th is left out, so
  // his last one is that of the 23rd.
  EXPECT_EQ(o.off_roster[0].sessions, 2);
  EXPECT_EQ(o.off_roster[0].last_played, "2026-12-23 10:00:00");
  EXPECT_EQ(o.not_played, (std::vector<std::string>{"NOE", "INES"}));
}

TEST(ClassOverview, EveryGameHasItsColumnInTheMenusOrder) {
  const std::vector<std::string> games{"char_spot", "series_spot", "tangled_words", "word_guess", "phrase_rebuild",
                                       "word_grid", "word_recall", "word_locate",   "letter_pair"};
  std::vector<ClassSession> sessions;
  for (const std::string& game : games) {
    sessions.push_back(grid("LEA", "2027-01-05 10:00:00"));
    sessions.back().entry.game = game;
  }
  sessions.push_back(grid("LEA", "2027-01-05 10:00:00"));
  // A game the menu does not have must neither get a column nor add to a total: Léa has ten
  // sessions here and nine are counted.
  sessions.back().entry.game = "no_such_game";
  const ClassOverview o = class_overview(kRoster, sessions, kWednesday);
  for (std::size_t k = 0; k < games.size(); ++k) {
    // The position in the list above is the column's index, which also backs kGrid: word_grid
    // stands at 5.
    EXPECT_EQ(game_index(games[k]), k);
    EXPECT_EQ(o.children[0].games[k].week_sessions, 1) << games[k];
  }
  EXPECT_EQ(o.children[0].week_sessions, 9);
}

}  // namespace
}  // namespace alir
