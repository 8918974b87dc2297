// Pieces of the key scripts that drive the suite's menu.
#pragma once

#include <string>

#include "suite/menu.h"

namespace alir::testing {

// The menu is up.
inline const std::string kMenuUp = "until 23 3 \">> ESC POUR QUITTER\"\n";
// The menu is back after a game, and takes keys again.
inline const std::string kMenuBack = kMenuUp + "wait " + std::to_string(kQuietAfterGameMs) + "\n";
// ESC, and O to the question it asks: the suite ends.
inline const std::string kQuitSuite = "key ESC\nuntil 17 3 \"QUITTER ALIR ? (O/N)\"\ntype \"O\"\nuntil exit\n";

}  // namespace alir::testing
