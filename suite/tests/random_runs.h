// The random-key runs of every game and the menu: which word lists each one
// is played with. The random-key test and bench/random_keys share them.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "console/run_game.h"

namespace alir::testing {

struct RandomRun {
  std::string name;  // the game's program, or "menu"
  std::string list;  // what the word list is
  std::optional<std::string> motlst;
  std::uint64_t seed = 1;
  // Random keys can end the program (a 2 on a results screen): it is then
  // started again. Otherwise one run reads them all.
  bool ends = false;

  std::string label() const { return name + "_" + list; }
  friend void PrintTo(const RandomRun& run, std::ostream* out) { *out << run.label(); }
};

std::vector<RandomRun> random_runs();

// The game of a run; empty when this build does not hold it.
GameEntry random_run_entry(const RandomRun& run);

}  // namespace alir::testing
