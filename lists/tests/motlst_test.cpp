// Making MOTLST records from a list of words, and checking made records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lists/motlst_records.h"

namespace alir::motlst {
namespace {

std::string words(std::size_t count, const std::string& word = "chat") {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += word + "\n";
  return text;
}

std::string record(std::string word) {
  word.resize(kRecordSize, ' ');
  return word;
}

TEST(MotlstBuild, WordsBecomeCapitalsWithoutAccents) {
  struct Case {
    std::string line;
    std::string record;
  };
  const std::vector<Case> cases{
      {"chat", "CHAT"},        {"École", "ECOLE"},    {"garçon", "GARCON"},     {"Œuf", "OEUF"},
      {"cœur", "COEUR"},       {"  Noël \r", "NOEL"}, {"ÂÄÀÉÈÊËÎÏÔÖÙÛÜŸÇ", ""}, {"abcdefghij", "ABCDEFGHIJ"},
      {"œœœœœ", "OEOEOEOEOE"}, {"aïeux", "AIEUX"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const Built built = build_records(c.line + "\n");
    if (c.record.empty()) {
      ASSERT_EQ(built.errors.size(), 1u);
      EXPECT_NE(built.errors[0].message.find("more than 10"), std::string::npos) << built.errors[0].message;
    } else {
      EXPECT_TRUE(built.errors.empty()) << built.errors[0].message;
      EXPECT_EQ(built.bytes.substr(0, kRecordSize), record(c.record));
    }
  }
}

TEST(MotlstBuild, EveryBadLineIsReportedWithItsNumber) {
  const Built built = build_records("chat\n\nun mot\nabcdefghijk\nl'eau\n\xE9t\xE9\nchien\nœœœœœa\narc-en-ciel\nta\tb");
  std::vector<std::pair<int, std::string>> seen;
  for (const auto& e : built.errors) seen.emplace_back(e.line, e.message);
  const std::vector<std::pair<int, std::string>> expected{
      {2, "empty line"},
      {3, "\"un mot\": a blank inside the word (one word a line)"},
      {4, "\"abcdefghijk\" has 11 letters, more than 10"},
      {5, "\"l'eau\": \"'\" is not a letter"},
      {6, "\"\xE9t\xE9\": not UTF-8 text (save the list as UTF-8)"},
      {8, "\"œœœœœa\" has 11 letters, more than 10"},
      {9, "\"arc-en-ciel\": \"-\" is not a letter"},
      {10, "\"ta\tb\": a control character (code 9)"},
  };
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(built.words, 2u);
  // The same, as parts another language can word.
  struct Parts {
    LineProblem problem;
    std::string text;
    std::string character;
    std::size_t letters;
  };
  const std::vector<Parts> parts{
      {LineProblem::empty_line, "", "", 0},
      {LineProblem::blank_inside, "un mot", "", 0},
      {LineProblem::too_long, "abcdefghijk", "", 11},
      {LineProblem::not_a_letter, "l'eau", "'", 0},
      {LineProblem::not_utf8, "\xE9t\xE9", "", 0},
      {LineProblem::too_long, "œœœœœa", "", 11},
      {LineProblem::not_a_letter, "arc-en-ciel", "-", 0},
      {LineProblem::control_character, "ta\tb", "9", 0},
  };
  ASSERT_EQ(built.errors.size(), parts.size());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    SCOPED_TRACE(built.errors[i].message);
    EXPECT_EQ(built.errors[i].problem, parts[i].problem);
    EXPECT_EQ(built.errors[i].text, parts[i].text);
    EXPECT_EQ(built.errors[i].character, parts[i].character);
    EXPECT_EQ(built.errors[i].letters, parts[i].letters);
  }
}

TEST(MotlstBuild, BlankLinesAtTheEndAreNoErrors) {
  struct Case {
    std::string text;
    std::vector<int> empty_lines;  // reported as errors
    std::size_t words;
  };
  const std::vector<Case> cases{
      {"rat\npie\n\n", {}, 2},
      {"rat\r\npie\r\n\r\n \t\r\n\n", {}, 2},
      {"rat\n\n\npie\n\n", {2, 3}, 2},
      {"\n\n", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Built built = build_records(c.text);
    std::vector<int> lines;
    for (const auto& e : built.errors) {
      EXPECT_EQ(e.problem, LineProblem::empty_line);
      lines.push_back(e.line);
    }
    EXPECT_EQ(lines, c.empty_lines);
    EXPECT_EQ(built.words, c.words);
  }
}

TEST(MotlstBuild, AShortListIsRepeatedInOrderUpTo300Records) {
  const std::string three = record("RAT") + record("PIE") + record("OIE");
  const std::string filled = fill_records(three);
  ASSERT_EQ(filled.size(), kRecordsNeeded * kRecordSize);
  for (std::size_t r = 0; r < kRecordsNeeded; ++r) EXPECT_EQ(filled.substr(r * 10, 10), three.substr(r % 3 * 10, 10));
  EXPECT_TRUE(check_records(filled).empty());
  // 300 records and more stay as they are; nothing stays nothing.
  const std::string long_list = build_records(words(301)).bytes;
  EXPECT_EQ(fill_records(long_list), long_list);
  EXPECT_EQ(fill_records(""), "");
}

TEST(MotlstBuild, ABomAndWindowsLineEndsAreNoWords) {
  const Built built = build_records("\xEF\xBB\xBFrat\r\npie\r\n");
  EXPECT_TRUE(built.errors.empty());
  EXPECT_EQ(built.bytes.substr(0, 2 * kRecordSize), record("RAT") + record("PIE"));
}

TEST(MotlstBuild, AShortListIsRepeatedInOrderToFillThe300Records) {
  struct Case {
    std::size_t words;
    bool repeated;
  };
  for (const Case c : {Case{1, true}, Case{7, true}, Case{299, true}, Case{300, false}, Case{469, false}}) {
    SCOPED_TRACE(c.words);
    std::string text;  // aa, ab, ... each word different
    for (std::size_t i = 0; i < c.words; ++i)
      text += {static_cast<char>('a' + i / 26), static_cast<char>('a' + i % 26), '\n'};
    const Built built = build_records(text);
    ASSERT_TRUE(built.errors.empty());
    EXPECT_EQ(built.words, c.words);
    EXPECT_EQ(built.repeated, c.repeated);
    EXPECT_EQ(built.bytes.size(), std::max(c.words, kRecordsNeeded) * kRecordSize);
    for (std::size_t r = 0; r < built.bytes.size() / kRecordSize; ++r) {
      ASSERT_EQ(record_text(built.bytes, r), record_text(built.bytes, r % c.words)) << "record " << r;
    }
    EXPECT_TRUE(check_records(built.bytes).empty());
    EXPECT_EQ(distinct_words(built.bytes), c.words);
  }
  EXPECT_EQ(build_records("").bytes, "");
}

TEST(MotlstBuild, AReportQuotesALineShort) {
  RecordsBuilder builder;
  builder.add_line(std::string(50, 'b'));
  builder.add_line(std::string(256, 'a'), 1'000'000'000);  // what a reader kept of a huge line
  builder.add_line(std::string(45, 'e') + " x");
  builder.add_line(std::string(39, 'e') + "éé");
  const Built built = builder.finish();
  ASSERT_EQ(built.errors.size(), 4u);
  const std::string forty_a(40, 'a');
  EXPECT_EQ(built.errors[0].message, "\"" + std::string(40, 'b') + "...\" has 50 letters, more than 10");
  EXPECT_EQ(built.errors[1].message,
            "\"" + forty_a + "...\" is a line of 1000000000 bytes, more than a word of 10 letters");
  EXPECT_EQ(built.errors[2].message, "\"" + std::string(40, 'e') + "...\": a blank inside the word (one word a line)");
  // Cut between characters, never inside one.
  EXPECT_EQ(excerpt(std::string(39, 'e') + "éé"), "\"" + std::string(39, 'e') + "é...\"");
}

TEST(MotlstCheck, WhatTheGamesCannotUseIsFlagged) {
  const std::string good = build_records(words(300)).bytes;
  struct Case {
    const char* name;
    std::string bytes;
    std::size_t record;  // of the one problem
    std::string message;
    RecordIssue issue;
    std::size_t count;
  };
  const std::vector<Case> cases{
      {"a blank inside", good + "LA MER    ", 300, "blank inside the word", RecordIssue::blank_inside, 0},
      {"small letters", "chat      " + good, 0, "character other than a capital letter", RecordIssue::not_a_capital, 0},
      {"a letter of code page 437", good.substr(0, 10) + "\x82T\x82       " + good.substr(20), 1,
       "character other than a capital letter", RecordIssue::not_a_capital, 0},
      {"an empty record", good.substr(0, 20) + std::string(10, ' ') + good.substr(30), 2, "empty record",
       RecordIssue::empty_record, 0},
      {"a short last record", good + "CHA", 300, "short last record (3 bytes)", RecordIssue::short_last_record, 3},
      {"too few records", good.substr(10), kWholeFile,
       "only 299 records: the games draw from the first 300 and stop on a missing one", RecordIssue::too_few_records,
       299},
      {"a text list", words(300), kWholeFile,
       "a text list of words, not a MOTLST: make one from it with motlst build LIST.txt MOTLST", RecordIssue::text_list,
       0},
  };
  EXPECT_TRUE(check_records(good).empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto problems = check_records(c.bytes);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].record, c.record);
    EXPECT_EQ(problems[0].message, c.message);
    EXPECT_EQ(problems[0].issue, c.issue);
    EXPECT_EQ(problems[0].count, c.count);
  }
}

TEST(MotlstList, RecordsShowInUtf8) {
  EXPECT_EQ(record_text("CHAT      \x82T\x82       ", 0), "CHAT");
  EXPECT_EQ(record_text("CHAT      \x82T\x82       ", 1), "éTé");
}

}  // namespace
}  // namespace alir::motlst
