// What each game scores, in one table for all that show the sessions (the
// menu's RESULTATS, the CSV, a class report): where a session's level and
// score come from, and the best score the session could have made.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "journal/journal_entry.h"

namespace alir {

// How a game's best score is found.
enum class BestScore {
  none,       // the game shows no score
  fixed,      // the same in every session: points
  per_level,  // points for each unit of the level (the level is a count)
  questions,  // the questions the session asked: one point each
};

struct GameScores {
  std::string_view game;  // the program's name
  BestScore best = BestScore::none;
  int points = 0;
};

// The nine games, in the menu's order.
const std::array<GameScores, 9>& game_scores();

// The best score the session could have made; none where its game shows no
// score, or the session lacks what the best is counted from (a level, a
// question).
std::optional<int> best_score(const JournalEntry& session);

}  // namespace alir
