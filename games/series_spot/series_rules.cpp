#include "games/series_spot/series_rules.h"

#include <algorithm>

namespace alir::series_spot {

SeriesDraw draw_series(const Exercise& exercise, const RandomBelow& random_below) {
  SeriesDraw draw;
  draw.a = 1 + random_below(exercise.choices);
  do {
    draw.b = 1 + random_below(exercise.choices);
  } while (draw.b == draw.a || (exercise.not_below && draw.b == draw.a - 1));
  int base = '0';
  int spread = 10;
  if (exercise.letters) {
    static constexpr std::array<int, 3> kBases{81, 65, 73};  // 'Q', 'A', 'I'
    base = kBases[static_cast<std::size_t>(random_below(3))];
    spread = 9;
  }
  draw.series.assign(static_cast<std::size_t>(exercise.drawn) + 1, {});
  for (int j = 1; j <= exercise.drawn; ++j) {
    std::string& s = draw.series[static_cast<std::size_t>(j)];
    for (int i = 0; i < kSeriesLength; ++i) s += static_cast<char>(base + random_below(spread));
  }
  const std::string& a = draw.series[static_cast<std::size_t>(draw.a)];
  draw.series[static_cast<std::size_t>(draw.b)] = std::string(a.rbegin(), a.rend());
  return draw;
}

bool names_pair(std::string_view typed, int a, int b) {
  const std::string ab = std::to_string(a) + std::to_string(b);
  const std::string ba = std::to_string(b) + std::to_string(a);
  return typed == ab || typed == ba;
}

std::vector<SeriesPlace> series_places(SeriesLayout layout) {
  std::vector<SeriesPlace> places;
  // Two series a line: j = 2k - 1 on the left, j + 1 on the right.
  auto pair = [&](int k, int left_row, int left_col, int right_row, int right_col) {
    places.push_back({2 * k - 1, left_row, left_col, left_col + 3});
    places.push_back({2 * k, right_row, right_col, right_col + 3});
  };
  switch (layout) {
    case SeriesLayout::staircase_down:
      for (int j = 1; j <= 10; ++j) places.push_back({j, 2 * j - 1, 3 * j, 3 * j + 3});
      break;
    case SeriesLayout::staircase_up:
      for (int j = 1; j <= 10; ++j) places.push_back({j, 21 - 2 * j, 3 * j, 3 * j + 3});
      break;
    case SeriesLayout::two_arms:
      for (int k = 1; k <= 6; ++k) {
        const int j = 2 * k - 1;
        places.push_back({j, 3 * k - 1, 12 - j, 14 - j});
        places.push_back({j + 1, 3 * k - 1, j + 19, j + 21});
      }
      break;
    case SeriesLayout::two_columns:
      for (int k = 1; k <= 6; ++k) pair(k, 3 * k - 1, 1, 3 * k - 1, 29);
      break;
    case SeriesLayout::right_high:
      for (int k = 1; k <= 5; ++k) pair(k, 2 * k + 10, 1, 2 * k - 1, 29);
      break;
    case SeriesLayout::left_high:
      for (int k = 1; k <= 5; ++k) pair(k, 2 * k - 1, 1, 2 * k + 10, 29);
      break;
    case SeriesLayout::two_blocks:
      for (int k = 1; k <= 6; ++k) {
        const int row = k <= 3 ? 2 * k - 1 : 2 * k + 6;
        pair(k, row, 1, row, 29);
      }
      break;
  }
  return places;
}

namespace {

// Draws low + random_below(spread) again while its mark is used, then marks it.
int draw_free(int low, int spread, UsedMarks& marks, const RandomBelow& random_below) {
  for (;;) {
    const int v = low + random_below(spread);
    if (!marks[static_cast<std::size_t>(v)]) {
      marks[static_cast<std::size_t>(v)] = true;
      return v;
    }
  }
}

}  // namespace

std::array<std::string, 26> single_entries(bool numbers, UsedMarks& marks, const RandomBelow& random_below) {
  std::array<std::string, 26> entries;
  for (std::size_t e = 1; e <= 13; ++e) {
    if (numbers) {
      entries[e] = " " + std::to_string(draw_free(10, 24, marks, random_below));
    } else {
      entries[e] = std::string(1, static_cast<char>(draw_free(65, 26, marks, random_below)));
    }
  }
  for (std::size_t e = 14; e <= 25; ++e) entries[e] = entries[e - 13];
  return entries;
}

std::array<int, 25> single_order(UsedMarks& marks, const RandomBelow& random_below) {
  std::array<int, 25> order{};
  for (int& e : order) e = draw_free(1, 25, marks, random_below);
  return order;
}

void free_marks(UsedMarks& marks, int low, int high) {
  std::fill(marks.begin() + low, marks.begin() + high + 1, false);
}

}  // namespace alir::series_spot
