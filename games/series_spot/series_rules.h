// The pure rules of series_spot: the exercises, the drawing of the series
// and of the single grids, where the series stand and which answers are right.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/exercise_frame.h"

namespace alir::series_spot {

// random_below(n) of the console: 0 to n-1.
using RandomBelow = std::function<int(int)>;

// Marks of the values 1..90 (index 0 unused): true when used.
using UsedMarks = std::array<bool, 91>;

// Where the shown series of an exercise stand.
enum class SeriesLayout { staircase_down, staircase_up, two_arms, two_columns, right_high, left_high, two_blocks };

struct Exercise {
  bool single;     // a 5 x 5 grid with one value cited once
  bool letters;    // letters, else digits (or two-digit numbers)
  int drawn;       // series drawn
  int choices;     // A and B are drawn from 1..choices
  bool not_below;  // B is never A - 1
  SeriesLayout layout;
};

inline constexpr std::array<Exercise, 9> kExercises{{
    {false, true, 10, 10, true, SeriesLayout::staircase_down},
    {false, true, 10, 10, true, SeriesLayout::staircase_up},
    {false, true, 13, 12, false, SeriesLayout::two_arms},
    {false, true, 13, 12, false, SeriesLayout::two_columns},
    {true, true, 0, 0, false, {}},
    {false, false, 10, 10, false, SeriesLayout::right_high},
    {false, false, 10, 10, false, SeriesLayout::left_high},
    {false, false, 13, 12, false, SeriesLayout::two_blocks},
    {true, false, 0, 0, false, {}},
}};

inline constexpr int kSeriesLength = 5;

// A drawn series exercise: series[j] for j = 1..drawn (series[0] unused);
// series b is series a read backwards.
struct SeriesDraw {
  int a = 0;
  int b = 0;
  std::vector<std::string> series;
};

// Draws A, then B (again while it equals A, or A - 1 where the exercise
// says), then the letter base, then the series one character after another.
SeriesDraw draw_series(const Exercise& exercise, const RandomBelow& random_below);

// Typed digits that name the two series, in either order.
bool names_pair(std::string_view typed, int a, int b);

// Where series j is shown: its number (two columns) and the series text.
struct SeriesPlace {
  int j;
  int row;
  int number_col;
  int series_col;
};

// The shown series of a layout in the order they are written.
std::vector<SeriesPlace> series_places(SeriesLayout layout);

// The single grids: 5 x 5 cells, filled column by column.
inline constexpr std::array<int, 5> kSingleCols{5, 12, 19, 26, 33};
inline constexpr std::array<int, 5> kSingleRows{3, 7, 11, 15, 19};
inline constexpr GridRules kSingleLetterRules{8, 288, 28, 32, 156, 8, 56, 288, 156};
inline constexpr GridRules kSingleNumberRules{17, 297, 28, 32, 156, 17, 56, 297, 156};

// Entries 1..25 of a single exercise (entries[0] unused): 13 different
// values, each drawn again while its mark is used and then marked (letters
// 65 + random_below(26), or numbers 10 + random_below(24) written as a
// blank and two digits), then entries 14..25 copy entries 1..12, so entry
// 13 is the one value cited once.
std::array<std::string, 26> single_entries(bool numbers, UsedMarks& marks, const RandomBelow& random_below);

// The entry of each cell, column by column: e = 1 + random_below(25) drawn
// again while the mark of e is used, then marked.
std::array<int, 25> single_order(UsedMarks& marks, const RandomBelow& random_below);

// Frees the marks of the values low..high.
void free_marks(UsedMarks& marks, int low, int high);

}  // namespace alir::series_spot
