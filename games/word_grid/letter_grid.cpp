/*
 * Builds a grid of random capitals with a word written over them. The constructor sizes the grid,
 * draws a direction, fills the cells and then draws a start cell from the range start_range gives
 * for that direction. The order of the draws decides which random value goes where, so changing it
 * changes the grid that a given sequence produces.
 */
#include "games/word_grid/letter_grid.h"

namespace alir {

GridSize grid_size(int length, int level) {
  GridSize size{length, length};
  // Level 4 with 4 letters takes three steps, column, row, column, and gives 6 columns by 5 rows.
  for (int step = 1; step <= level - 1; ++step) {
    if (step % 2 == 1) {
      ++size.columns;
    } else {
      ++size.rows;
    }
  }
  return size;
}

StartRange start_range(int direction, GridSize size, int length) {
  const int c = size.columns;
  const int r = size.rows;
  const int l = length;
  // A word going left or up needs l - 1 cells before its start, hence the lower bound l. The draw
  // leaves out the upper bound: in direction 1, 4 letters on 8 columns give 1 to 5, so columns 1
  // to 4.
  switch (direction) {
    case 1:
      return {1, c - l + 1, 1, 1, r, 0};
    case 2:
      return {1, c - l + 1, 0, 1, r - l + 1, 1};
    case 3:
      return {l, c, -1, 1, r, 0};
    case 4:
      return {1, c, 0, l, r, -1};
    case 5:
      return {1, c - l + 1, 1, l, r, -1};
    case 6:
      return {1, c - l + 1, 1, 1, r - l + 1, 1};
    case 7:
      return {l, c, -1, 1, r - l + 1, 1};
    default:
      return {l, c, -1, l, r, -1};
  }
}

namespace {

// lo when the range holds one value; an empty word can reverse a range,
// which then also gives lo, without a draw.
int draw_start(int lo, int hi, const RandomBelow& random_below) { return hi > lo ? lo + random_below(hi - lo) : lo; }

}  // namespace

LetterGrid::LetterGrid(const std::string& word, int level, const RandomBelow& random_below)
    : size_(grid_size(static_cast<int>(word.size()), level)), direction_(random_below(level) + 1) {
  cells_.resize(static_cast<std::size_t>(size_.columns * size_.rows));
  for (int x = 1; x <= size_.columns; ++x) {
    for (int y = 1; y <= size_.rows; ++y) cells_[index(x, y)] = static_cast<char>('A' + random_below(26));
  }
  const StartRange range = start_range(direction_, size_, static_cast<int>(word.size()));
  x0_ = draw_start(range.xlo, range.xhi, random_below);
  y0_ = draw_start(range.ylo, range.yhi, random_below);
  // The steps must be set before the word is written, as word_x and word_y use them.
  dx_ = range.dx;
  dy_ = range.dy;
  for (int k = 1; k <= static_cast<int>(word.size()); ++k)
    cells_[index(word_x(k), word_y(k))] = word[static_cast<std::size_t>(k - 1)];
}

}  // namespace alir
