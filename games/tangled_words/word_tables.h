// The three word tables of tangled_words and the cutting of a word into the
// letter groups that the puzzles tangle.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace alir::tangled {

// The number of words in each table; the number draw uses it too.
inline constexpr int kWordCount = 24;

struct WordTable {
  int length = 0;  // letters in every word: 6, 8 or 9
  std::array<std::string_view, kWordCount> words{};

  // Word number n, counted from 1.
  std::string_view word(int n) const { return words[static_cast<std::size_t>(n - 1)]; }
};

struct WordTables {
  WordTable six;
  WordTable eight;
  WordTable nine;

  const WordTable& of_length(int length) const;
};

WordTables fill_word_tables();

// A table count the game can play with: enough words to draw four different
// ones and no more than the tables hold.
bool word_count_fits(int count);
// The start-up check: on a count that does not fit, clears the screen and
// says so on row 1, then the game goes on.
void check_word_count(Console& console, int count);

// The letter groups of a word, in reading order: 6 letters give three groups
// of 2, 9 letters three groups of 3, 8 letters four groups of 2.
std::vector<std::string_view> letter_groups(std::string_view word);
int group_count(int length);

}  // namespace alir::tangled
