#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/word_guess/word_rules.h"

namespace alir::testing {
namespace {

using namespace word_guess;

TEST(WordOfRecord, TakesTheTextBeforeTheFirstBlank) {
  struct Case {
    std::string record, word;
  };
  const Case cases[] = {
      {"CHAT      ", "CHAT"},
      {"ABCDEFGHIJ", "ABCDEFGHIJ"},
      {" CHAT     ", ""},
      {"PORTE FEUI", "PORTE"},
      {std::string(10, '\0'), std::string(10, '\0')},
      {"Chat\xe9    ", "Chat\xe9"},
  };
  for (const Case& c : cases) EXPECT_EQ(word_of_record(c.record), c.word) << "record \"" << c.record << "\"";
}

// A run of keys and the answer and effects they leave.
TEST(AnswerKeys, EditTheAnswerLine) {
  struct Case {
    const char* name;
    std::vector<KeyStroke> keys;
    std::string answer;
    std::vector<AnswerKey> effects;
  };
  const KeyStroke bs = char_key(keys::kBackspace);
  const KeyStroke left = extended_key(keys::kScanLeft);
  const KeyStroke f1 = extended_key(keys::kScanF1);
  auto letters = [](const std::string& s) {
    std::vector<KeyStroke> out;
    for (char c : s) out.push_back(char_key(static_cast<std::uint8_t>(c)));
    return out;
  };
  const std::vector<AnswerKey> ten(10, AnswerKey::typed);
  std::vector<AnswerKey> ten_then_refused = ten;
  ten_then_refused.push_back(AnswerKey::refused);
  const Case cases[] = {
      {"letters and the signs 91-96", letters("Ab[`z"), "Ab[`z", std::vector<AnswerKey>(5, AnswerKey::typed)},
      {"an eleventh letter is refused", letters("ABCDEFGHIJK"), "ABCDEFGHIJ", ten_then_refused},
      {"digits, blank, ESC, Ctrl+A, accented", letters("1 @{\x1b\x01\xe9"), "",
       std::vector<AnswerKey>(7, AnswerKey::ignored)},
      {"Backspace on an empty answer", {bs}, "", {AnswerKey::ignored}},
      {"an extended key on an empty answer", {left}, "", {AnswerKey::ignored}},
      {"Backspace, an arrow and F1 erase",
       {char_key('A'), char_key('B'), char_key('C'), bs, left, f1},
       "",
       {AnswerKey::typed, AnswerKey::typed, AnswerKey::typed, AnswerKey::erased, AnswerKey::erased, AnswerKey::erased}},
      {"Enter", {char_key('A'), char_key(keys::kEnter)}, "A", {AnswerKey::typed, AnswerKey::enter}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string answer;
    std::vector<AnswerKey> effects;
    for (KeyStroke k : c.keys) effects.push_back(apply_answer_key(answer, k));
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(effects, c.effects);
  }
}

TEST(JudgeAnswer, StopFirstThenTheExactWord) {
  struct Case {
    std::string answer, word;
    Verdict verdict;
  };
  const Case cases[] = {
      {"CHAT", "CHAT", Verdict::right}, {"chat", "CHAT", Verdict::wrong},
      {"CHA", "CHAT", Verdict::wrong},  {"CHATS", "CHAT", Verdict::wrong},
      {"STOP", "CHAT", Verdict::stop},  {"STOP", "STOP", Verdict::stop},
      {"stop", "stop", Verdict::right}, {"Stop", "CHAT", Verdict::wrong},
      {"", "", Verdict::right},         {"", std::string(10, '\0'), Verdict::wrong},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(judge_answer(c.answer, c.word), c.verdict) << "answer \"" << c.answer << "\", word \"" << c.word << "\"";
  }
}

}  // namespace
}  // namespace alir::testing
