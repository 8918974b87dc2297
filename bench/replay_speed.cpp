// Replay speed: a scripted ten-minute word_recall session run on the virtual
// clock. Prints virtual time over wall time (goal: over 500).
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "console/backend/replay.h"
#include "games/word_recall/word_recall.h"

int main() {
  using namespace alir;
  // The temporary stream is closed at the end of this statement, so the list is on disk before the
  // replay starts. It holds 300 records of ten bytes, each CHAT padded with six spaces.
  std::ofstream("MOTLST", std::ios::binary) << [] {
    std::string bytes;
    for (int i = 0; i < 300; ++i) bytes += "CHAT      ";
    return bytes;
  }();
  std::string script = "until 1 8 \"REGLE DU JEU : \"\nkey SPACE\nuntil 22 3 \"Quel\"\ntype \"5\\r\"\n";
  // Each turn waits 4000 + 3000 ms, so the 72 turns come to 504 s before any typing time is added.
  for (int turn = 0; turn < 72; ++turn) script += "wait 4000\ntype \"chat\\r\" 150\nwait 3000\ntype \"chien\\r\" 150\n";
  std::ostringstream errors;
  ReplayOptions options;
  options.errors = &errors;
  const auto start = std::chrono::steady_clock::now();
  const ReplayResult result = run_replay(play_word_recall, parse_key_script(script), options);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The ratio takes the time the session reached, so a session that ends early is measured on what
  // it ran.
  const double virtual_s = static_cast<double>(result.end) / 1000.0;
  std::printf("replay speed: %.0f s of virtual time in %.3f s of wall time; ratio %.0f (goal > 500)%s\n", virtual_s,
              wall, virtual_s / wall, result.outcome ? " (ended early)" : "");
  std::remove("MOTLST");
  return 0;
}
