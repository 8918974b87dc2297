// tangled_words: the letter groups of two to four words are shown tangled;
// the player types the numbers of the words in the word table.
#pragma once

#include "console/console.h"

namespace alir {

int play_tangled_words(Console& console);

}  // namespace alir
