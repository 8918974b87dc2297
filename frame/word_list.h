// The word list MOTLST of the current folder: records of 10 bytes, a word in
// capitals padded with blanks. The drills draw their words from it.
#pragma once

#include <string>
#include <vector>

#include "console/console.h"
#include "console/data_file.h"

namespace alir {

inline constexpr const char* kWordListFile = "MOTLST";
inline constexpr int kRecordSize = 10;
inline constexpr int kDrawnRecords = 300;  // the drills draw from the first 300 records

// Opens MOTLST, draws count records among the first 300 and closes it. A
// word is its record's non-blank characters in order. Stops the program on a
// missing or short file.
std::vector<std::string> draw_words(Console& console, int count);

// The store of the letter-pair drill: 4000 characters, record k (from 1) in
// the 11-character slot from position 11(k - 1) + 1, its 10 characters then
// a blank.
class WordStore {
 public:
  friend WordStore load_word_store(Console& console);
  static constexpr int kSize = 4000;
  static constexpr int kSlot = 11;
  WordStore() : chars_(kSize, ' ') {}
  // Positions from 1; a slot past the end of the store reads as blanks.
  std::string slot(int record) const;
  char at(int position) const { return chars_[static_cast<std::size_t>(position - 1)]; }
  void put(int position, char c) { chars_[static_cast<std::size_t>(position - 1)] = c; }

 private:
  std::string chars_;
  std::shared_ptr<DataFile> file_;
};

// Reads MOTLST once, as text: characters below 32 take no place; the file
// stays open until the program ends.
WordStore load_word_store(Console& console);

// Eleven different record numbers from 1 to 299, in the order drawn.
std::vector<int> draw_record_numbers(Console& console);

// The stop on a list the games cannot use: too short, or (letter_pair) with
// nothing to play. The other stops on the list are DataFile's error numbers.
inline constexpr int kUnusableList = 100;

// The stop on a word-list error: "Runtime error NNN at XXXX:XXXX." at the
// cursor, exit code NNN. Standard error says what the number means (refused:
// the list's name is a folder's, a FIFO's or a device's).
[[noreturn]] void word_list_stop(Console& console, int error, const char* location,
                                 PlainFile::Refused refused = PlainFile::Refused::no);

}  // namespace alir
