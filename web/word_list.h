// The page's word list, called by the page's script (and the program at
// start-up): see word_list.cpp.
#pragma once

extern "C" {
int alir_load_word_list(const char* name, const char* bytes, int size);
const char* alir_word_list_report();
int alir_use_shipped_word_list();
}
