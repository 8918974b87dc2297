// One puzzle: its drawn words and layout, what it shows, and the answers it
// takes as right.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "games/tangled_words/puzzle_kinds.h"
#include "games/tangled_words/word_tables.h"

namespace alir::tangled {

// A source of numbers uniform in [0, 1).
using UnitSource = std::function<double()>;

struct Puzzle {
  PuzzleKind kind = PuzzleKind::two_of_six_rows;
  std::vector<int> numbers;  // word numbers 1..24, in draw order, all different
  int layout = 1;
  std::vector<std::string> accepted;
  std::string correction;
};

// count different word numbers, each 1 + floor(24 u), drawn again until it
// differs from those drawn before.
std::vector<int> draw_numbers(int count, const UnitSource& unit);
// The numbers' decimal forms run together, in every order.
std::vector<std::string> accepted_answers(const std::vector<int>& numbers);
// Each number as a blank and its decimal form, in draw order.
std::string correction_text(const std::vector<int>& numbers);

// The word numbers first, then the layout: the order of the draws is fixed.
Puzzle draw_puzzle(PuzzleKind kind, const UnitSource& unit);
// The whole typed digit string must be one of the accepted answers.
bool is_accepted(const Puzzle& puzzle, std::string_view answer);

// The tangled groups at their places, then the kind's label on row 23.
void show_puzzle(Console& console, const WordTables& tables, const Puzzle& puzzle);
// The heading and the 24 numbered words of a table, three to a row.
void show_word_table(Console& console, const WordTable& table);

}  // namespace alir::tangled
