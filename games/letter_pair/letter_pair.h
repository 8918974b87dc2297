// letter_pair: a line of eleven words scrolls through a window; the player
// presses a key each time the two letters shown pass through it.
#pragma once

#include "console/console.h"

namespace alir {

int play_letter_pair(Console& console);

}  // namespace alir
