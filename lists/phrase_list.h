// The sentence list PHRASES of phrase_rebuild: a text file, one sentence a
// line, its four word groups separated by " / ", e.g.
//   Le chat / dort / sur le tapis / du salon.
// Accents are removed as motlst does for words (é to e, É to E), the case
// kept, as the game compares what is typed character for character.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "lists/motlst_records.h"

namespace alir::phrases {

inline constexpr int kGroups = 4;
inline constexpr std::size_t kMaxSentences = 33;
// A group fits the entry line of a later group (22 dots) with its closing key.
inline constexpr std::size_t kMinGroup = 2;
inline constexpr std::size_t kMaxGroup = 21;
inline constexpr std::string_view kSeparator = " / ";

using Groups = std::array<std::string, kGroups>;

struct LineError {
  int line;  // from 1; 0 for a problem of the whole file
  std::string message;
};

struct Parsed {
  std::vector<Groups> sentences;
  std::vector<LineError> errors;  // each bad line with its number, then the whole file's problems
};

// The same rules a line at a time; line and length as for RecordsBuilder.
class SentencesBuilder {
 public:
  void add_line(std::string_view line, std::size_t length);
  void add_line(std::string_view line) { add_line(line, line.size()); }
  Parsed finish();

 private:
  Parsed parsed_;
  int line_number_ = 0;
};

// 1 to 33 sentences, each of four groups of 2 to 21 printable characters
// (after accents are removed), the first group starting with a capital and
// no group ending with a blank (it could not be seen).
Parsed parse_sentences(std::string_view text);

}  // namespace alir::phrases
