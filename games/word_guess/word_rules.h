// The rules of word_guess that neither draw nor wait: the word of a record,
// the keys of the answer line and the judging of an answer.
#pragma once

#include <string>
#include <string_view>

#include "console/key.h"

namespace alir::word_guess {

inline constexpr int kAnswerColumn = 27;  // where the first typed character goes
inline constexpr std::size_t kAnswerMax = 10;

// The record's text up to, not including, its first blank; all of it when
// it holds none.
std::string word_of_record(std::string_view record);

enum class AnswerKey {
  ignored,
  enter,
  erased,   // the last character was taken away
  typed,    // the character was appended
  refused,  // a letter at the 10-character limit: a beep
};

// Applies one key to the answer: Enter ends it; Backspace and every key
// without a character take the last character away; the codes 65 to 122
// (letters and the six signs between them) are appended up to 10; every
// other key is ignored.
AnswerKey apply_answer_key(std::string& answer, KeyStroke key);

enum class Verdict { stop, right, wrong };

// "STOP" in capitals ends the game, whatever the word; otherwise the answer
// must equal the word exactly, case included.
Verdict judge_answer(std::string_view answer, std::string_view word);

}  // namespace alir::word_guess
