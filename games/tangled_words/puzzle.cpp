/*
 * Draws a puzzle, works out the answers it accepts, and writes its tangled groups or a whole word
 * table to the console. draw_puzzle fills everything from the unit source, after which is_accepted
 * and show_puzzle only read the result.
 */
#include "games/tangled_words/puzzle.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "games/tangled_words/tangle_layouts.h"

namespace alir::tangled {
namespace {

// Since the unit is below 1, the result lies in 0..n-1: for n = 24 and 0.99, floor(23.76) is 23.
int draw_below(int n, const UnitSource& unit) { return static_cast<int>(std::floor(n * unit())); }

}  // namespace

std::vector<int> draw_numbers(int count, const UnitSource& unit) {
  std::vector<int> numbers;
  // Repeats are thrown away, so the number of units used varies. count must not exceed kWordCount,
  // or the loop cannot end.
  while (static_cast<int>(numbers.size()) < count) {
    const int n = 1 + draw_below(kWordCount, unit);
    if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) numbers.push_back(n);
  }
  return numbers;
}

std::vector<std::string> accepted_answers(const std::vector<int>& numbers) {
  std::vector<std::size_t> order(numbers.size());
  // next_permutation reaches every order only from a sorted start, which the indices 0, 1, ...
  // give whatever the drawn numbers are. For 10 and 12 the answers are "1012" and "1210"; four
  // words give 24.
  std::iota(order.begin(), order.end(), 0);
  std::vector<std::string> answers;
  do {
    std::string answer;
    for (std::size_t i : order) answer += std::to_string(numbers[i]);
    answers.push_back(answer);
  } while (std::next_permutation(order.begin(), order.end()));
  return answers;
}

std::string correction_text(const std::vector<int>& numbers) {
  std::string text;
  for (int n : numbers) text += " " + std::to_string(n);
  return text;
}

Puzzle draw_puzzle(PuzzleKind kind, const UnitSource& unit) {
  const KindInfo& info = kind_info(kind);
  Puzzle puzzle;
  puzzle.kind = kind;
  puzzle.numbers = draw_numbers(info.words, unit);
  puzzle.accepted = accepted_answers(puzzle.numbers);
  puzzle.correction = correction_text(puzzle.numbers);
  puzzle.layout = 1 + draw_below(layout_count(info.set), unit);
  return puzzle;
}

bool is_accepted(const Puzzle& puzzle, std::string_view answer) {
  return std::find(puzzle.accepted.begin(), puzzle.accepted.end(), answer) != puzzle.accepted.end();
}

void show_puzzle(Console& console, const WordTables& tables, const Puzzle& puzzle) {
  const KindInfo& info = kind_info(puzzle.kind);
  const WordTable& table = tables.of_length(info.length);
  for (const Placement& place : place_groups(info.set, info.words, puzzle.layout)) {
    // place.word counts from 1 in draw order: with numbers 10 and 12, word 2 is table word 12.
    const auto groups = letter_groups(table.word(puzzle.numbers[static_cast<std::size_t>(place.word - 1)]));
    console.write_line_at(place.row, place.col, groups[static_cast<std::size_t>(place.group)]);
  }
  console.write_line_at(23, 11, info.label);
}

void show_word_table(Console& console, const WordTable& table) {
  console.write_line_at(1, 1, "MOTS DE " + std::to_string(table.length) + " LETTRES");
  // Columns are 1, 14, 27 for nine letters and 1, 15, 29 otherwise. The next step passes 30 and
  // starts a new row, so 24 words fill rows 4 to 18.
  const int step = table.length == 9 ? 13 : 14;
  int row = 4;
  int col = 1;
  for (int i = 1; i <= kWordCount; ++i) {
    console.move_cursor(row, col);
    console.write_field(i, 2);
    console.write_line(" " + std::string(table.word(i)));
    col += step;
    if (col > 30) {
      col = 1;
      row += 2;
    }
  }
}

}  // namespace alir::tangled
