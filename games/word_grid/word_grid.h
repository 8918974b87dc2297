// word_grid: a list of words is shown for an instant, then one of them is
// hidden in a grid of letters; the player finds it and types it.
#pragma once

#include "console/console.h"

namespace alir {

int play_word_grid(Console& console);

}  // namespace alir
