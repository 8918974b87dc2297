// Replay speed: a scripted ten-minute word_recall session run on the virtual
// clock, its script read as it plays, as --replay reads it. Prints virtual
// time over wall time, the median of kRuns runs, against its goal; exits 1
// when it is missed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/backend/replay.h"
#include "games/word_recall/word_recall.h"

int main() {
  using namespace alir;
  constexpr int kRuns = 5;
  constexpr double kGoal = 50000;
  std::ofstream("MOTLST", std::ios::binary) << [] {
    std::string bytes;
    for (int i = 0; i < 300; ++i) bytes += "CHAT      ";
    return bytes;
  }();
  std::string script = "until 1 8 \"REGLE DU JEU : \"\nkey SPACE\nuntil 22 3 \"Quel\"\ntype \"5\\r\"\n";
  for (int turn = 0; turn < 72; ++turn) script += "wait 4000\ntype \"chat\\r\" 150\nwait 3000\ntype \"chien\\r\" 150\n";
  std::vector<double> ratios;
  double virtual_s = 0;
  double wall = 0;
  bool ended_early = false;
  for (int run = 0; run < kRuns; ++run) {
    std::istringstream in(script);
    std::ostringstream errors;
    ReplayOptions options;
    options.errors = &errors;
    const auto start = std::chrono::steady_clock::now();
    KeyScriptReader reader(in);
    const ReplayResult result = run_replay(play_word_recall, reader, options);
    wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    virtual_s = static_cast<double>(result.end) / 1000.0;
    ratios.push_back(virtual_s / wall);
    ended_early = ended_early || result.outcome.has_value();
  }
  std::remove("MOTLST");
  std::sort(ratios.begin(), ratios.end());
  const double ratio = ratios[ratios.size() / 2];
  std::printf(
      "replay speed: %.0f s of virtual time in %.4f s of wall time; ratio %.0f, median of %d (goal >= %.0f)%s\n",
      virtual_s, virtual_s / ratio, ratio, kRuns, kGoal, ended_early ? " (ended early)" : "");
  if (ratio >= kGoal && !ended_early) return 0;
  std::printf("replay speed: missed: %s\n", ended_early ? "the game ended before the script" : "ratio below its goal");
  return 1;
}
