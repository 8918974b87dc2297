// The word list MOTLST: records of 10 bytes, a word in capitals padded with
// blanks. Making it from a text list of words, and checking a made one.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace alir::motlst {

inline constexpr std::size_t kRecordSize = 10;
// The games draw from the first 300 records.
inline constexpr std::size_t kRecordsNeeded = 300;

// What is wrong with a line, for a report in another language than the
// message's.
enum class LineProblem { empty_line, blank_inside, not_utf8, control_character, not_a_letter, too_long };

struct LineError {
  int line;
  std::string message;
  LineProblem problem = LineProblem::empty_line;
  std::string text;         // the line (what was kept of it) without its surrounding blanks
  std::string character;    // the character that is not a letter, in UTF-8
  std::size_t letters = 0;  // too_long: the letters of the word, or the bytes of a line cut short
};

struct Built {
  std::string bytes;  // the records, ready to be written
  std::vector<LineError> errors;
  std::size_t words = 0;  // the words of the list
  bool repeated = false;  // fewer than 300 words, repeated in order to fill 300 records
};

// One word a line, any case; accents are removed (É to E, Ç to C, Œ to OE).
// Every line that does not give a word of 1 to 10 capitals is an error, but
// blank lines at the end, which an editor leaves, are none. A
// list of 1 to 299 words is repeated in order until it fills the 300 records
// the games draw from, so that each word comes up more often.
Built build_records(std::string_view text);

// The records of 1 to 299 words repeated in order up to the 300 the games
// draw from; more records are kept as they are.
std::string fill_records(std::string_view records);

// The same as build_records, a line at a time, so that a reader holds one
// line only.
class RecordsBuilder {
 public:
  // line: the start of the line, its end of line removed; length: the whole
  // line's length in bytes, which may be more than what was kept of it.
  void add_line(std::string_view line, std::size_t length);
  void add_line(std::string_view line) { add_line(line, line.size()); }
  Built finish();

 private:
  Built built_;
  int line_number_ = 0;
  std::vector<int> blank_lines_;  // since the last word: errors only if a word follows
};

// Calls on_line with each line of text, its new line removed.
void for_each_line(std::string_view text, const std::function<void(std::string_view line)>& on_line);

// A letter without its accent, its case kept (é to e, Œ to OE); nothing for
// a character that is not a letter.
std::string plain_letters(char32_t ch);

// What a report quotes of a line: its first 40 characters at most, in
// double quotes, "..." marking a cut.
std::string excerpt(std::string_view line, bool cut = false);

// The record of a problem of the whole file (too few records).
inline constexpr std::size_t kWholeFile = static_cast<std::size_t>(-1);

enum class RecordIssue { empty_record, blank_inside, not_a_capital, short_last_record, too_few_records, text_list };

struct RecordProblem {
  std::size_t record;  // from 0, or kWholeFile
  std::string message;
  RecordIssue issue = RecordIssue::empty_record;
  std::size_t count = 0;  // the bytes of a short last record, the records of too few
};

// What the games could not use: blanks inside a word, characters other than
// capitals, an empty record, a short last record, too few records. A text
// list of words (its lines end in a new line, which no record holds) gives
// one problem, which says to build MOTLST from it.
std::vector<RecordProblem> check_records(std::string_view bytes);
bool is_text_list(std::string_view bytes);
// What `motlst check` says of a file called name: one line a problem,
// "name: record N: message". The web page says the same of a loaded list.
std::string check_report(std::string_view name, const std::vector<RecordProblem>& problems);

// The words of the records, each counted once (blank records left out).
std::size_t distinct_words(std::string_view bytes);

// The record's characters without its trailing blanks, in UTF-8.
std::string record_text(std::string_view bytes, std::size_t record);

}  // namespace alir::motlst
