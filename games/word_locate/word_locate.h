// word_locate: a numbered list of words stays on the screen; a word of it is
// shown below, and the player types its number.
#pragma once

#include "console/console.h"

namespace alir {

int play_word_locate(Console& console);

}  // namespace alir
