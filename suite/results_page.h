// The player's results, on the menu: for each game the level and score of
// the last session and the scores of the last ten as a row of bars, each the
// score against the best its session could have made (journal/game_scores.h);
// a digit shows the last sessions of that game.
#pragma once

#include <optional>

#include "console/console.h"
#include "journal/journal_entry.h"
#include "journal/player_book.h"
#include "suite/menu_screen.h"

namespace alir {

inline constexpr int kBarSessions = 10;

// The height in pixels of a session's bar: its score against its best, 1
// (the bar's foot) for a score of 0 or below, max_height for the best. None
// for a session without a score, or whose best is unknown: a mark says so.
std::optional<int> bar_height(const JournalEntry& session, int max_height);

// Until ESC; false when idle_ms (when above 0) pass without a key.
bool results_page(Console& console, PlayerBook& book, int idle_ms = 0);

// What a tap types on the results' pages (as menu_keys_at says): on a
// game's line, its digit.
menu_screen::TapKeys results_keys_at(const ScreenText& text, const menu_screen::Tap& tap);

}  // namespace alir
