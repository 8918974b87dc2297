// word_guess: a word of the word list slides for an instant across a screen
// covered with a drawing meant to hide it; the player types the word.
#pragma once

#include "console/console.h"

namespace alir {

int play_word_guess(Console& console);

}  // namespace alir
