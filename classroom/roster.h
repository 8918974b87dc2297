// The class's roster, eleves.txt: one first name a line, optionally with a
// sign after a semicolon ("Léa ; chat"); blank lines and lines starting
// with # are left out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "classroom/pupil.h"

namespace alir {

struct RosterProblem {
  int line;  // from 1
  std::string message;
  bool operator==(const RosterProblem&) const = default;
};

struct Roster {
  std::vector<Pupil> pupils;  // the good lines, in order
  std::vector<RosterProblem> problems;
};

// text: as class_text gives it. A name goes through the players' name rule
// (journal/player_name.h) once its dots are dropped, so that "Lucas B."
// plays as LUCAS B; a name that folds like an earlier one is a problem, and
// only the first is kept.
Roster parse_roster(std::string_view text);

// The signs as LISEZMOI.txt and the problems list them: "chat, chien, ...".
std::string sign_list();

}  // namespace alir
