// series_spot: among numbered series of letters or digits, find a series
// and its reversed twin; name the value cited once in a grid.
#pragma once

#include "console/console.h"

namespace alir {

int play_series_spot(Console& console);

}  // namespace alir
