// Random keys into every game and the menu, on the replay console under the
// sanitizers of the build: no crash, no hang, no report, no stop on an error,
// and the game reads the keys (a key typed into a full buffer does not count).
#include <gtest/gtest.h>

#include "console/backend/headless_backend.h"
#include "console/console.h"
#include "suite/tests/random_runs.h"
#include "tests/support/replay_harness.h"

namespace alir::testing {
namespace {

constexpr long kKeysRead = 100000;

class RandomKeysTest : public ::testing::TestWithParam<RandomRun> {};

TEST_P(RandomKeysTest, TheGameReadsThemAndKeepsGoing) {
  const RandomRun& param = GetParam();
  const GameEntry game = random_run_entry(param);
  if (!game) GTEST_SKIP() << param.name << " is not in this build";
  ReplaySetup setup;
  setup.motlst = param.motlst;
  setup.random_keys = {kKeysRead, param.seed, RandomKeys::Counting::read};
  const auto [run, starts, nonzero_exits] = replay_restarting(game, setup);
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
                         [](const ::testing::TestParamInfo<RandomRun>& row) { return row.param.label(); });

}  // namespace
}  // namespace alir::testing
