// The menu's help on a game: its row of the guide's table of the nine games,
// so that the menu and the guide say the same.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace alir {

// The guide, docs/guide.md, as the build found it.
std::string_view guide_text();

struct GameHelp {
  std::string trains;  // what it trains
  std::string answer;  // what an answer is, and how it is given
  std::string keys;    // the other keys
};

// From the row "| n | title | what it trains | the answer | the other keys |"
// of guide, n the game's number from 1; empty when the guide has no such row.
GameHelp game_help(std::string_view guide, std::size_t number);

// text in lines of at most width characters (UTF-8), broken at blanks.
std::vector<std::string> wrap_text(std::string_view text, std::size_t width);

// text with its first letter a capital, as a sentence of its own.
std::string capitalised(std::string text);

// What an answer is in the game of that name (its program's name), as its
// help says it, a sentence; empty for a name that is not a game's.
std::string answer_text(std::string_view game);

struct HelpLine {
  bool heading = false;
  std::string text;
};

// The lines of a game's help page: each heading, then its text wrapped to
// width, a blank line between the paragraphs.
std::vector<HelpLine> help_lines(const GameHelp& help, std::size_t width);

}  // namespace alir
