// Messages to people (standard error, --help, motlst): written in English,
// shown in the language of the locale when alir's catalogue has it (French).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace alir {

// The message in the locale's language, or as written.
const char* tr(const char* english);

// pattern with %1 to %9 replaced by the arguments, so that a translation may
// put them in its own order.
std::string format(std::string_view pattern, std::initializer_list<std::string_view> args);
// The same added to out, for lines written by the thousand.
void append_format(std::string& out, std::string_view pattern, std::initializer_list<std::string_view> args);

// Picks the messages' language from the environment, as gettext does
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), also on a machine where that
// locale was never generated, and finds the catalogue: beside the programs
// in the build folder, in <prefix>/share/locale once installed.
void init_messages();

}  // namespace alir
