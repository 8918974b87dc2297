/*
 * Builds the table of runs that feed random keys to each game and to the menu, and turns a row of
 * it into something to play. The word lists are made once at the top of random_runs and shared
 * between rows. A row without a list carries nullopt, and the rows of one game share a seed, so
 * they differ only in their words. random_run_entry then looks at nothing but the row's name.
 */
#include "suite/tests/random_runs.h"

#include "suite/menu.h"
#include "suite/suite_games.h"
#include "tests/support/replay_harness.h"

namespace alir::testing {
namespace {

// 300 different words of three letters.
std::string different_words() {
  // The two last letters are the remainder and quotient of i by 26, so no pair comes twice: 0
  // gives KAA, 27 gives KBB and 299 gives KNL.
  std::vector<std::string> words;
  for (int i = 0; i < 300; ++i) {
    words.push_back(std::string{'K', static_cast<char>('A' + i % 26), static_cast<char>('A' + i / 26)});
  }
  return records(words);
}

}  // namespace

std::vector<RandomRun> random_runs() {
  // Words of every length, a blank record and one with a blank inside.
  const std::string mixed = records({"CHAT", "ABCDEFGHIJ", "A", "PORTE SAC", "LOUP"}) + same_word_records("ROUGE", 295);
  const std::string with_empty = records({"CHAT", "ABCDEFGHIJ", "", "PORTE SAC"}) + same_word_records("LOUP", 296);
  const std::string blank = same_word_records("");
  // Only the last record holds two letters side by side.
  std::vector<std::string> one_pair(298, "A");
  one_pair.push_back("OU");
  return {
      {"char_spot", "none", std::nullopt, 1, true},
      {"series_spot", "none", std::nullopt, 2, true},
      {"tangled_words", "none", std::nullopt, 3, true},
      {"word_guess", "one_word", same_word_records("CHAT", 150), 6},
      {"phrase_rebuild", "none", std::nullopt, 7},
      {"word_grid", "mixed", mixed, 2024},
      {"word_grid", "blank", blank, 2024},
      {"word_recall", "different", different_words(), 11},
      {"word_recall", "blank", blank, 11},
      {"word_locate", "with_empty", with_empty, 77},
      {"word_locate", "blank", blank, 77},
      {"letter_pair", "different", different_words(), 99},
      {"letter_pair", "one_pair", records(one_pair), 99},
      {"menu", "one_word", same_word_records("CHAT"), 7},
  };
}

GameEntry random_run_entry(const RandomRun& run) {
  // The menu is not a game built_game is asked for, so its name is caught first.
  return run.name == "menu" ? GameEntry(play_suite) : built_game(run.name);
}

}  // namespace alir::testing
