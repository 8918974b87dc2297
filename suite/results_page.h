// The player's results, on the menu: for each game the level and score of
// the last session and the scores of the last ten as a row of bars; a
// digit shows the last sessions of that game.
#pragma once

#include <optional>
#include <vector>

#include "console/console.h"
#include "journal/journal_entry.h"
#include "journal/player_book.h"

namespace alir {

inline constexpr int kBarSessions = 10;

// What a session's bar stands for: the score where the game has one, else
// the right answers.
int bar_value(const JournalEntry& session);

// The heights in pixels (1 to max_height) of the bars of these values, the
// lowest value (or 0, when none is below it) giving the shortest bar; equal
// values all get the full height, or the shortest bar when not above 0.
std::vector<int> bar_heights(const std::vector<int>& values, int max_height);

// Until ESC.
void results_page(Console& console, PlayerBook& book);

}  // namespace alir
