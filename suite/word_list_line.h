// The menu's line on the word list the games read.
#pragma once

#include <cstddef>
#include <string>

#include "console/console.h"

namespace alir {

// "LISTE : MES MOTS, 25 MOTS" for the player's own list, "LISTE DU JEU, 469
// MOTS" for the one that comes with alir; the words are the distinct words
// of the file, a short list repeated to fill its 300 records counting once.
std::string word_list_line(bool found, bool shipped, std::size_t words);

// "LISTE DE L'ECOLE, 2 MOTS": the list a school put beside the web page.
std::string school_list_line(std::size_t words);

// "PHRASES : LES MIENNES" when the teacher's sentences are in use, else
// nothing.
std::string sentence_list_line(bool own);

// "LISTE DE LA CLASSE, 25 MOTS": the class folder's list.
std::string class_word_list_line(std::size_t words);

// "PHRASES : CELLES DE LA CLASSE": the class folder's sentences.
std::string class_sentence_line();

// The line for the MOTLST of the console's data folder, taken as the list
// that comes with the program (as in the web page, which holds no other).
std::string data_folder_list_line(Console& console);

}  // namespace alir
