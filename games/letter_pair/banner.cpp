/*
 * Keeps the banner as a drawing in plain characters and turns one row at a time into code page 437
 * bytes.
 */
#include "games/letter_pair/banner.h"

#include <array>
#include <string_view>

namespace alir {
namespace {

// Drawn with stand-ins: # full block, - and | single lines, [ ] the top
// corners, { } the bottom corners.
constexpr std::array<std::string_view, kBannerRows> kDrawing{
    "  #####]   ##]       ##]  ######]   #######]", " ##[--##]  ##|       ##|  ##[--##]  {----##|",
    " #######|  ##|       ##|  ######[}      ##[}", " ##[--##|  ##|       ##|  ##[--##]     ##[} ",
    " ##|  ##|  #######]  ##|  ##|  ##|     ##|  ", " {-}  {-}  {------}  {-}  {-}  {-}     {-}  ",
};

char code_page_437(char stand_in) {
  switch (stand_in) {
    case '#':
      return '\xdb';
    case '-':
      return '\xc4';
    case '|':
      return '\xb3';
    case '[':
      return '\xda';
    case ']':
      return '\xbf';
    case '{':
      return '\xc0';
    case '}':
      return '\xd9';
    default:
      return stand_in;
  }
}

}  // namespace

// The index is not checked, so i must lie in 0 to kBannerRows - 1. One byte replaces one
// character, which keeps the width.
std::string banner_line(int i) {
  std::string line;
  for (char c : kDrawing[static_cast<std::size_t>(i)]) line += code_page_437(c);
  return line;
}

}  // namespace alir
