// phrase_rebuild ("A L I R 6"): the four word groups of a sentence are
// scattered on the screen; the player types them back in the order of the
// sentence, exactly as written.
#pragma once

#include "console/console.h"

namespace alir {

int play_phrase_rebuild(Console& console);

}  // namespace alir
