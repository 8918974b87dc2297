// The page's word list, called by the page's script (and the program at
// start-up): see word_list.cpp.
#pragma once

#include <string>

#include "console/console.h"
#include "suite/menu.h"

namespace alir {

// The menu's line on the page's word list: the shipped one or a teacher's.
std::string page_list_line();

// The suite as key scripts replay it in the page: the menu with that line,
// keeping nothing.
int play_page_replay_suite(Console& console);

}  // namespace alir

extern "C" {
int alir_load_word_list(const char* name, const char* bytes, int size);
const char* alir_word_list_report();
int alir_use_shipped_word_list();
}
