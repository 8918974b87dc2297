// word_recall: a list of words is shown for an instant; the player types
// back as many of them as possible before the time runs out.
#pragma once

#include "console/console.h"

namespace alir {

int play_word_recall(Console& console);

}  // namespace alir
