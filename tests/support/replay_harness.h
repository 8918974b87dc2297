// Replays a key script into a game, in this process, on the headless console,
// in a fresh temporary folder that holds the word list the test made.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/backend/headless_backend.h"
#include "console/run_game.h"

namespace alir::testing {

struct ReplaySetup {
  std::optional<std::string> motlst;  // the bytes of MOTLST; none: no such file
  int start_time = 12 * 3600;
  RandomKeys random_keys{};
};

struct Replay {
  int status = 0;      // as the program's exit status would be
  std::string screen;  // the final screen as text (characters, then colours)
  std::string log;     // the event log
  std::string errors;  // what the run wrote on standard error
  std::string motlst;  // MOTLST as the run left it ("" when there was none)
  long keys_read = 0;  // the keys the game took from the buffer

  // Row r (1-25) of the final screen's characters, in UTF-8.
  std::string row(int r) const;
  // The characters of count cells from (r, c), in UTF-8.
  std::string cells(int r, int c, int count) const;
  // The colour digit of cell (r, c): a hex digit, or '.' for a blank cell.
  char colour(int r, int c) const;
};

Replay replay(const GameEntry& game, std::string_view script, const ReplaySetup& setup = {});

// The random keys of setup into a game that is started again each time it
// ends (a random 2 on a results screen ends a run), so that all the keys
// reach it, each start behaving as a fresh one.
struct RestartingReplay {
  Replay run;
  int starts = 0;
  std::vector<int> nonzero_exits;  // the exit codes other than 0 of the runs
};
RestartingReplay replay_restarting(const GameEntry& game, const ReplaySetup& setup);

// MOTLST records of the words, each padded with blanks to 10 bytes.
std::string records(const std::vector<std::string>& words);
// count records that all hold word.
std::string same_word_records(std::string_view word, int count = 300);

}  // namespace alir::testing
