// A child of the class, as the roster (eleves.txt) gives them.
#pragma once

#include <string>

namespace alir {

struct Pupil {
  std::string written;  // the first name as the teacher wrote it: "Léa"
  std::string player;   // the player's name the journal keeps (journal/player_name.h): "LEA"
  std::string sign;     // one of kSigns (classroom/signs.h), or "" for none
  bool operator==(const Pupil&) const = default;
};

}  // namespace alir
