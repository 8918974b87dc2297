// Messages to people (standard error, --help, motlst): written in English,
// shown in the language of the locale when alir's catalogue has it (French).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace alir {

// The message in the locale's language, or as written.
const char* tr(const char* english);

// pattern with %1 to %9 replaced by the arguments, so that a translation may
// put them in its own order; a % that names no argument stays as written.
std::string format(std::string_view pattern, std::initializer_list<std::string_view> args);

// A pattern cut once at its places, for lines formatted by the thousand (a
// journal's list formats a line a session).
class FormatPattern {
 public:
  explicit FormatPattern(std::string_view pattern);
  // The pattern filled as format fills it, added to out.
  void append(std::string& out, std::initializer_list<std::string_view> args) const;

 private:
  // A run of the pattern copied as it is, then the argument of a place.
  struct Piece {
    std::size_t first;
    std::size_t size;
    std::size_t arg;  // kNoArg at the end
  };
  static constexpr std::size_t kNoArg = 9;

  std::string pattern_;
  std::vector<Piece> pieces_;
};

// Picks the messages' language from the environment, as gettext does
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), also on a machine where that
// locale was never generated, and finds the catalogue: beside the programs
// in the build folder, in <prefix>/share/locale once installed.
void init_messages();

}  // namespace alir
