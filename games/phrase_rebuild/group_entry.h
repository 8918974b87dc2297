// The typing of one word group on the entry line (row 22).
#pragma once

#include <string>

#include "console/console.h"

namespace alir::phrase {

inline constexpr int kEntryRow = 22;
inline constexpr int kEntryBase = 8;  // position p is shown at column kEntryBase + p

// Fills positions 1 .. length + 1 with one key each and gives positions
// 1 .. length joined, an extended key counting as its two codes. A key
// already waiting when a position opens fills it silently and unchecked;
// later keys of a position are checked and echoed: ESC ends the program,
// Backspace reopens the previous position, and once Enter has been seen the
// remaining positions take only what is already waiting. Every checked pass
// adds one to time_count and shows time_count / 20 under "Temps".
std::string enter_group(Console& console, int length, int& time_count);

// What "Temps" shows for a time_count: one unit every 20 passes.
inline int shown_time(int time_count) { return time_count / 20; }

}  // namespace alir::phrase
