// The page's word list: the menu's line on it, and the suite that shows
// it. The page's calls are in web/bridge.h; see word_list.cpp.
#pragma once

#include <string>

#include "console/console.h"
#include "suite/menu.h"

namespace alir {

// The menu's line on the page's word list: the shipped one or a teacher's.
std::string page_list_line();

// The records of the list in use ("" when there is none).
std::string page_word_records();

// The suite as key scripts replay it in the page: the menu with that line,
// keeping nothing.
int play_page_replay_suite(Console& console);

}  // namespace alir
