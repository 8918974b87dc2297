// The letter grid of word_grid: random capitals with the target word
// written in them along one of eight directions. The size and the
// directions allowed grow with the level.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace alir {

struct GridSize {
  int columns;
  int rows;
  friend bool operator==(const GridSize&, const GridSize&) = default;
};

// L by L, then n - 1 growth steps: odd steps add a column, even steps a row.
GridSize grid_size(int length, int level);

// Where a word of direction d (1 to 8) may start: the start column is drawn
// from xlo to xhi - 1 (xlo itself when the two are equal), the start row
// likewise, and letter k stands k - 1 steps of (dx, dy) further.
struct StartRange {
  int xlo, xhi, dx;
  int ylo, yhi, dy;
  friend bool operator==(const StartRange&, const StartRange&) = default;
};
StartRange start_range(int direction, GridSize size, int length);

// Gives 0 to n - 1; the console's random_below.
using RandomBelow = std::function<int(int)>;

class LetterGrid {
 public:
  // Draws, in this order: the direction (1 to level), the letters column by
  // column, the start column, the start row; then writes the word.
  LetterGrid(const std::string& word, int level, const RandomBelow& random_below);

  GridSize size() const { return size_; }
  int direction() const { return direction_; }
  // Cell (x, y), x from 1 to columns, y from 1 to rows.
  char at(int x, int y) const { return cells_[index(x, y)]; }
  // The cell of letter k (from 1) of the word.
  int word_x(int k) const { return x0_ + (k - 1) * dx_; }
  int word_y(int k) const { return y0_ + (k - 1) * dy_; }

 private:
  std::size_t index(int x, int y) const { return static_cast<std::size_t>((x - 1) * size_.rows + (y - 1)); }

  GridSize size_;
  int direction_;
  int x0_ = 1, y0_ = 1, dx_ = 0, dy_ = 0;
  std::vector<char> cells_;
};

}  // namespace alir
