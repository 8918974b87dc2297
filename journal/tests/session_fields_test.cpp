// A session as its fields' text, as the page passes and keeps it, and back:
// numbers, nones, and fields that do not read.
#include "journal/session_fields.h"

#include <gtest/gtest.h>

#include <vector>

namespace alir {
namespace {

// The fields as text, in kSessionFields's order.
std::array<std::string_view, kSessionFields.size()> fields(const SessionFields& f) {
  std::array<std::string_view, kSessionFields.size()> views;
  for (std::size_t i = 0; i < f.size(); ++i) views[i] = f[i];
  return views;
}

TEST(SessionFields, ASessionAsTextAndBack) {
  const JournalEntry full{
      "LEA", "word_grid", "2026-01-05 10:00:00", "2026-01-05 10:04:00", 3, 7, 9, -12, SessionEnd::error, 2};
  const JournalEntry nones{"TOM", "word_guess", "2026-01-05 11:00:00", "2026-01-05 11:00:30", std::nullopt, 0,
                           0,     std::nullopt, SessionEnd::escape,    std::nullopt};
  EXPECT_EQ(session_fields(full), (SessionFields{"LEA", "word_grid", "2026-01-05 10:00:00", "2026-01-05 10:04:00", "3",
                                                 "7", "9", "-12", "error", "2"}));
  EXPECT_EQ(session_fields(nones), (SessionFields{"TOM", "word_guess", "2026-01-05 11:00:00", "2026-01-05 11:00:30", "",
                                                  "0", "0", "", "esc", ""}));
  for (const JournalEntry& e : {full, nones}) EXPECT_EQ(session_of_fields(fields(session_fields(e))), e);
}

TEST(SessionFields, FieldsThatDoNotRead) {
  const JournalEntry e{"LEA", "word_grid", "s", "e", 3, 7, 9, 4, SessionEnd::normal, std::nullopt};
  struct Case {
    std::string_view field;
    std::string_view text;
    std::optional<JournalEntry> expected;
  };
  JournalEntry no_level = e;
  no_level.level.reset();
  JournalEntry interrupted = e;
  interrupted.end = SessionEnd::interrupted;
  const std::vector<Case> cases{
      {"right_answers", "", std::nullopt},     // a count is never none
      {"asked", "7 questions", std::nullopt},  // nor anything but a number
      {"level", "trois", no_level},            // a number that may be none is none
      {"ending", "timeout", interrupted},      // a newer build's ending
  };
  for (const Case& c : cases) {
    SessionFields f = session_fields(e);
    for (std::size_t i = 0; i < f.size(); ++i) {
      if (kSessionFields[i].name == c.field) f[i] = c.text;
    }
    EXPECT_EQ(session_of_fields(fields(f)), c.expected) << c.field << " " << c.text;
  }
}

}  // namespace
}  // namespace alir
