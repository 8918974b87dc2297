// The page's word list, called by the page's script (and the program at
// start-up): see word_list.cpp.
#pragma once

#include "console/console.h"
#include "suite/menu.h"

namespace alir {

// The suite's menu, its line on the word list telling the page's shipped
// list from a teacher's.
int play_page_suite(Console& console);

}  // namespace alir

extern "C" {
int alir_load_word_list(const char* name, const char* bytes, int size);
const char* alir_word_list_report();
int alir_use_shipped_word_list();
}
