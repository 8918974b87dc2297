// Where phrase_rebuild takes its sentences: a teacher's sentence list
// PHRASES in the game's folder when there is one the game can play, else its
// built-in table.
#pragma once

#include <vector>

#include "console/console.h"
#include "lists/phrase_list.h"

namespace alir::phrase {

inline constexpr const char* kSentenceListFile = "PHRASES";

// The sentences in the order they are played, the first again after the last.
std::vector<phrases::Groups> game_sentences(Console& console);

}  // namespace alir::phrase
