#include "journal/game_scores.h"

namespace alir {

// A session's level is what the game reports when its level is chosen, its
// score what its results or end screen shows (journal/session_record.h):
// SCORE, else the drills' GAIN. The best scores, from the games' rules:
const std::array<GameScores, 9>& game_scores() {
  static constexpr std::array<GameScores, 9> kScores{{
      // Level: the number of exercises chosen, 1, 3, 6 or 8. SCORE = GAIN
      // (25 a right answer) - PERTE (the answer clock T of every answer,
      // 0 for an answer within its first second): at best 25 an exercise.
      {"char_spot", BestScore::per_level, 25},
      // No level. SCORE as in char_spot, over its nine exercises: 9 x 25.
      {"series_spot", BestScore::fixed, 225},
      // Level: 1 to 3. SCORE = GAIN (50 a puzzle found) - PERTE (the clock
      // T of every puzzle), six puzzles at every level: 6 x 50.
      {"tangled_words", BestScore::fixed, 300},
      // No level; its end shows right and wrong counts, no score.
      {"word_guess", BestScore::none, 0},
      // No level, no score: each group typed is judged.
      {"phrase_rebuild", BestScore::none, 0},
      // The drills: the level typed at their question; the score is GAIN,
      // right answers against the questions after its "/" (in word_recall
      // each word of a list is one).
      {"word_grid", BestScore::questions, 0},
      {"word_recall", BestScore::questions, 0},
      {"word_locate", BestScore::questions, 0},
      {"letter_pair", BestScore::questions, 0},
  }};
  return kScores;
}

std::optional<int> best_score(const JournalEntry& session) {
  for (const GameScores& g : game_scores()) {
    if (g.game != session.game) continue;
    switch (g.best) {
      case BestScore::none:
        return std::nullopt;
      case BestScore::fixed:
        return g.points;
      case BestScore::per_level:
        if (!session.level) return std::nullopt;
        return g.points * *session.level;
      case BestScore::questions:
        if (session.asked <= 0) return std::nullopt;
        return session.asked;
    }
  }
  return std::nullopt;
}

}  // namespace alir
