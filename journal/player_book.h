// What the menu knows of the players: who plays, the known players, their
// past sessions, and where the games' reports go. The suite's program gives
// the menu one backed by the journal; without one (a replay with no
// --player, the web page) the menu has no player line and keeps nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/backend.h"
#include "console/run_game.h"
#include "journal/journal_entry.h"

namespace alir {

class PlayerBook {
 public:
  virtual ~PlayerBook() = default;
  // The player chosen now or at the last run; none before the first choice.
  virtual std::optional<std::string> player() = 0;
  // The known players, the last chosen first (the guest is never one).
  virtual std::vector<std::string> players() = 0;
  // Makes the player the one who plays (remembered; the guest too, so that
  // the question is not asked again).
  virtual void choose(const std::string& name) = 0;
  // The player's last sessions of a game, the newest first.
  virtual std::vector<JournalEntry> sessions(std::string_view game, int count) = 0;
  // A game starts and ends on the menu's console: the reports it logs in
  // between make the journal's entries.
  virtual void game_started(std::string_view game, VirtualMs at) = 0;
  virtual void game_ended(const GameOutcome& outcome, VirtualMs at) = 0;
  // The window closed, or the replay stopped: the game going on, if one is,
  // was interrupted. Said by the program's main, which catches that end.
  virtual void game_interrupted(VirtualMs at) = 0;
  // What went wrong when the journal was last written ("" when it was).
  virtual std::string problem() = 0;
};

}  // namespace alir
