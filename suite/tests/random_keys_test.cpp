// Random keys into every game and the menu, on the replay console under the
// sanitizers of the build: no crash, no hang, no report, no stop on an error,
// and the game reads the keys (a key typed into a full buffer does not count).
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "console/backend/headless_backend.h"
#include "console/console.h"
#include "suite/menu.h"
#include "suite/suite_games.h"
#include "tests/support/replay_harness.h"

namespace alir {
namespace {

using testing::records;
using testing::same_word_records;

constexpr long kKeysRead = 100000;

// 300 different words of three letters.
std::string different_words() {
  std::vector<std::string> words;
  for (int i = 0; i < 300; ++i) {
    words.push_back(std::string{'K', static_cast<char>('A' + i % 26), static_cast<char>('A' + i / 26)});
  }
  return records(words);
}

struct RandomRun {
  std::string name;  // the game's program, or "menu"
  std::string list;  // what the word list is, for the test's name
  std::optional<std::string> motlst;
  std::uint64_t seed;
  // Random keys can end the program (a 2 on a results screen): it is then
  // started again. Otherwise one run reads them all.
  bool ends = false;

  friend void PrintTo(const RandomRun& run, std::ostream* out) { *out << run.name << ", list " << run.list; }
};

std::vector<RandomRun> random_runs() {
  const std::string mixed = records({"CHAT", "ABCDEFGHIJ", "A", "PORTE SAC", "LOUP"}) + same_word_records("ROUGE", 295);
  const std::string blank = same_word_records("");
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
      {"word_locate", "mixed", records({"CHAT", "ABCDEFGHIJ", "", "PORTE SAC"}) + same_word_records("LOUP", 296), 77},
      {"word_locate", "blank", blank, 77},
      {"letter_pair", "different", different_words(), 99},
      {"letter_pair", "one_pair", records(one_pair), 99},
      {"menu", "one_word", same_word_records("CHAT"), 7},
  };
}

class RandomKeysTest : public ::testing::TestWithParam<RandomRun> {};

TEST_P(RandomKeysTest, TheGameReadsThemAndKeepsGoing) {
  const RandomRun& param = GetParam();
  const GameEntry game = param.name == "menu" ? GameEntry(play_suite) : built_game(param.name);
  if (!game) GTEST_SKIP() << param.name << " is not in this build";
  testing::ReplaySetup setup;
  setup.motlst = param.motlst;
  setup.random_keys = {kKeysRead, param.seed, RandomKeys::Counting::read};
  const auto [run, starts, nonzero_exits] = testing::replay_restarting(game, setup);
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  EXPECT_TRUE(nonzero_exits.empty()) << "first: " << nonzero_exits.front();
  // The keys still in the buffer when the last one counted was read may be
  // read as well before the run stops.
  EXPECT_GE(run.keys_read, kKeysRead) << "the game stopped reading keys";
  EXPECT_LE(run.keys_read, kKeysRead + static_cast<long>(kKeyBufferSize));
  if (param.ends) {
    EXPECT_GT(starts, 10);
  } else {
    EXPECT_EQ(starts, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryGame, RandomKeysTest, ::testing::ValuesIn(random_runs()),
                         [](const ::testing::TestParamInfo<RandomRun>& row) {
                           return row.param.name + "_" + row.param.list;
                         });

}  // namespace
}  // namespace alir
