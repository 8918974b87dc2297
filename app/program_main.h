// The main of every game program: reads the options, picks the backend (a
// window, or a replay of a key script), plays the game and ends as it says.
#pragma once

#include <optional>
#include <string>

#include "console/run_game.h"
#include "journal/journal_book.h"
#include "journal/journal_problem.h"

namespace alir {

// A game's program: with --player, the sessions go to the journal (a run
// that ends well without ends with kExitFileError).
// word_list_places: for --help, where the program reads MOTLST when not from
// the current folder only.
int program_main(int argc, char** argv, const std::string& name, const GameEntry& game,
                 const std::string& word_list_places = {});

// The suite, whose menu is given the players' book: in a window always (the
// menu asks who plays), in a replay only with --player or for a class (the
// children chosen on QUI JOUE ? keep their sessions). None when the
// journal cannot be opened: the menu then keeps nothing and is told why,
// and a run that ends well ends with kExitFileError.
using SuiteEntry = std::function<int(Console&, JournalBook*, std::optional<JournalProblem> unkept)>;
int suite_main(int argc, char** argv, const std::string& name, const SuiteEntry& suite,
               const std::string& word_list_places = {}, bool for_class = false);

}  // namespace alir
