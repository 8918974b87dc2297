// The scroll line of letter_pair: the slots of eleven records joined, and the
// pair of letters the player watches for in it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/word_list.h"

namespace alir {

inline constexpr int kLineLength = 121;  // 11 slots of 11 characters
inline constexpr int kShownLength = 76;  // characters 1-38 on row 8, 39-76 on row 10
inline constexpr int kWindow = 57;       // the window holds characters 57 and 58

// The slots of the records, in the order given.
std::string scroll_line(const WordStore& store, const std::vector<int>& records);

// The pair is looked for at positions 10r + k and the one after, r 0 to 10,
// k 1 to 8; a pair is two characters that are not blanks.
bool pair_possible(const std::string& line);
// Whether some turn can find a pair at all: a record among the first 299
// with two characters side by side that are not blanks.
bool store_has_pair(const WordStore& store);

// Gives 0 to n - 1; the console's random_below.
using RandomBelow = std::function<int(int)>;
// Draws positions until one holds a pair; the line must have one.
std::string choose_pair(const std::string& line, const RandomBelow& random_below);

// The places of the pair inside the slots: characters j and j + 1 of a slot,
// j 1 to 10.
int pair_count(const std::string& line, const std::string& pair);

// Every character one place on, the last to the front.
void rotate_line(std::string& line);

}  // namespace alir
