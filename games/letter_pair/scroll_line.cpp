/*
 * Builds the scrolling line from word slots, picks the pair to watch for, counts its places and
 * moves the line on. Positions count from 1, and pair_at turns them into string offsets.
 */
#include "games/letter_pair/scroll_line.h"

#include <algorithm>

namespace alir {
namespace {

constexpr int kSlots = 11;
constexpr int kPickedRecords = 299;

// Characters p and p + 1, p counted from 1.
std::string pair_at(const std::string& line, int p) { return line.substr(static_cast<std::size_t>(p - 1), 2); }

bool is_pair(const std::string& two) { return two.size() == 2 && two[0] != ' ' && two[1] != ' '; }

}  // namespace

std::string scroll_line(const WordStore& store, const std::vector<int>& records) {
  std::string line;
  for (int record : records) line += store.slot(record);
  return line;
}

bool pair_possible(const std::string& line) {
  for (int r = 0; r < kSlots; ++r) {
    for (int k = 1; k <= 8; ++k) {
      if (is_pair(pair_at(line, 10 * r + k))) return true;
    }
  }
  return false;
}

bool store_has_pair(const WordStore& store) {
  for (int record = 1; record <= kPickedRecords; ++record) {
    const std::string slot = store.slot(record);
    for (int j = 1; j < WordStore::kSlot; ++j) {
      if (is_pair(pair_at(slot, j))) return true;
    }
  }
  return false;
}

// Uses the same positions as pair_possible, so a line that passed that test has a pair to be
// drawn.
std::string choose_pair(const std::string& line, const RandomBelow& random_below) {
  for (;;) {
    const int r = random_below(kSlots);
    const int k = random_below(8) + 1;
    std::string pair = pair_at(line, 10 * r + k);
    if (is_pair(pair)) return pair;
  }
}

// Overlapping places all count: AAAA holds AA three times. j stops at 10, so no pair joins two
// slots.
int pair_count(const std::string& line, const std::string& pair) {
  int count = 0;
  for (int slot = 0; slot < kSlots; ++slot) {
    for (int j = 1; j <= 10; ++j) count += pair_at(line, WordStore::kSlot * slot + j) == pair;
  }
  return count;
}

// Reverse iterators turn the left rotation into a right one: ABC becomes CAB. The line must not be
// empty.
void rotate_line(std::string& line) { std::rotate(line.rbegin(), line.rbegin() + 1, line.rend()); }

}  // namespace alir
