// Random keys under the sanitizers (build-sanitize): a million keys read by
// every game and by the menu, each with its word lists. Prints, for each run,
// the keys read and dropped, the starts, virtual and wall time; exits 1 when
// a run crashed into a report, stopped on an error or stopped reading keys.
//   bench_random_keys [KEYS] [RUN...]   runs named as game_list (default: all)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/backend/headless_backend.h"
#include "suite/tests/random_runs.h"
#include "tests/support/replay_harness.h"

namespace {

long count_lines(const std::string& log, const char* event) {
  long n = 0;
  for (std::size_t at = log.find(event); at != std::string::npos; at = log.find(event, at + 1)) ++n;
  return n;
}

// The virtual ms of the last line of the event log.
long last_ms(const std::string& log) {
  const std::size_t end = log.find_last_not_of('\n');
  if (end == std::string::npos) return 0;
  const std::size_t begin = log.rfind('\n', end);
  return std::atol(log.c_str() + (begin == std::string::npos ? 0 : begin + 1));
}

}  // namespace

int main(int argc, char** argv) {
  using namespace alir;
  using namespace alir::testing;
  const long keys = argc > 1 ? std::atol(argv[1]) : 1000000;
  const std::vector<std::string> wanted(argv + std::min(argc, 2), argv + argc);
  bool all_good = true;
  std::printf("%-26s %9s %9s %7s %7s %10s %8s %10s\n", "run", "read", "dropped", "drop%", "starts", "virtual s",
              "wall s", "read/s");
  for (const RandomRun& row : random_runs()) {
    if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), row.label()) == wanted.end()) continue;
    const GameEntry game = random_run_entry(row);
    if (!game) {
      std::printf("%-26s not in this build\n", row.label().c_str());
      continue;
    }
    ReplaySetup setup;
    setup.motlst = row.motlst;
    setup.random_keys = {keys, row.seed, RandomKeys::Counting::read};
    const auto start = std::chrono::steady_clock::now();
    const RestartingReplay result = replay_restarting(game, setup);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const Replay& run = result.run;
    const long dropped = count_lines(run.log, " drop ");
    const long entered = count_lines(run.log, " key ");
    const bool good = run.status == 0 && run.errors.empty() && result.nonzero_exits.empty() && run.keys_read >= keys;
    all_good = all_good && good;
    std::printf("%-26s %9ld %9ld %6.1f%% %7d %10.0f %8.1f %10.0f%s\n", row.label().c_str(), run.keys_read, dropped,
                100.0 * static_cast<double>(dropped) / static_cast<double>(entered + dropped), result.starts,
                static_cast<double>(last_ms(run.log)) / 1000.0, wall, static_cast<double>(run.keys_read) / wall,
                good ? "" : "  FAILED");
    if (!good) std::printf("  status %d, errors: %s\n", run.status, run.errors.c_str());
  }
  return all_good ? 0 : 1;
}
