/*
 * Cuts the word out of a record, edits the typed answer key by key and gives the verdict on it,
 * keeping no state of its own.
 */
#include "games/word_guess/word_rules.h"

namespace alir::word_guess {

std::string word_of_record(std::string_view record) { return std::string(record.substr(0, record.find(' '))); }

AnswerKey apply_answer_key(std::string& answer, KeyStroke key) {
  const int k = key.code;
  if (k == keys::kEnter) return AnswerKey::enter;
  // With an empty answer these two keys fall through to the range test and are ignored.
  if ((k == keys::kBackspace || k == 0) && !answer.empty()) {
    answer.pop_back();
    return AnswerKey::erased;
  }
  if (k < 65 || k > 122) return AnswerKey::ignored;
  if (answer.size() >= kAnswerMax) return AnswerKey::refused;
  answer += static_cast<char>(k);
  return AnswerKey::typed;
}

Verdict judge_answer(std::string_view answer, std::string_view word) {
  if (answer == "STOP") return Verdict::stop;
  return answer == word ? Verdict::right : Verdict::wrong;
}

}  // namespace alir::word_guess
