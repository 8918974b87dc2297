// char_spot: count a digit or a letter in a grid of look-alikes, or name the
// one value that stands twice, against the clock.
#pragma once

#include "console/console.h"

namespace alir {

int play_char_spot(Console& console);

}  // namespace alir
