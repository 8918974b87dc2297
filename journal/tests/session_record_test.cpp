// Sessions made of the reports a game makes: rounds, ends, and what is not
// kept.
#include "journal/session_record.h"

#include <gtest/gtest.h>

#include <vector>

namespace alir {
namespace {

struct Case {
  std::string_view name;
  std::vector<GameReport> reports;     // one every second from 1 s
  std::optional<GameOutcome> outcome;  // none: the window closed, or the replay stopped
  std::vector<JournalEntry> expected;  // player LEA, game g, times "tN" for N seconds
};

JournalEntry entry(int started, int ended, std::optional<int> level, int right, int asked, std::optional<int> score,
                   SessionEnd end, std::optional<int> code = std::nullopt) {
  return {"LEA", "g", "t" + std::to_string(started), "t" + std::to_string(ended), level, right, asked, score,
          end,   code};
}

GameOutcome exited(int code) { return {GameOutcome::Kind::exited, code, {}, {}}; }

using V = AnswerVerdict;
GameReport level(int n) { return LevelReport{n}; }
GameReport verdict(V v, std::optional<int> shown = std::nullopt) { return VerdictReport{v, shown}; }
GameReport end(GameEnd how, int code = 0) { return EndReport{how, code}; }

TEST(SessionRecorder, MakesOneEntryASession) {
  const std::vector<Case> cases{
      {"a drill ended by ESC: the counts of its GAIN box",
       {level(3), verdict(V::wrong, 2), verdict(V::right, 4), verdict(V::timeout, 20),
        ResultReport{.gain = 1, .asked = 4}, end(GameEnd::escape)},
       exited(0),
       {entry(0, 7, 3, 1, 4, 1, SessionEnd::escape)}},
      {"two rounds of an exercise: the first ends at its results screen",
       {level(1), verdict(V::right, 3), ResultReport{.gain = 25, .perte = 3, .score = 22}, level(3),
        verdict(V::wrong, 60), end(GameEnd::escape)},
       exited(0),
       {entry(0, 4, 1, 1, 1, 22, SessionEnd::normal), entry(4, 7, 3, 0, 1, std::nullopt, SessionEnd::escape)}},
      {"rounds without a level start at the first verdict after the results",
       {verdict(V::wrong, 2), ResultReport{.gain = 0, .perte = 2, .score = -2}, verdict(V::right, 5),
        ResultReport{.gain = 25, .perte = 5, .score = 20}, end(GameEnd::normal)},
       exited(0),
       {entry(0, 3, std::nullopt, 0, 1, -2, SessionEnd::normal),
        entry(3, 6, std::nullopt, 1, 1, 20, SessionEnd::normal)}},
      {"no score on the end screen: the counts stay",
       {verdict(V::right), verdict(V::wrong), ResultReport{.right = 1, .wrong = 1}, end(GameEnd::normal)},
       exited(0),
       {entry(0, 5, std::nullopt, 1, 2, std::nullopt, SessionEnd::normal)}},
      {"a stop on an error keeps its code",
       {level(2), end(GameEnd::error, 100)},
       exited(100),
       {entry(0, 3, 2, 0, 0, std::nullopt, SessionEnd::error, 100)}},
      {"a window closed in the middle",
       {level(2), verdict(V::right, 1)},
       std::nullopt,
       {entry(0, 3, 2, 1, 1, std::nullopt, SessionEnd::interrupted)}},
      {"left before a level or an answer: nothing played, nothing kept",
       {ResultReport{.gain = 0, .asked = 0}, end(GameEnd::escape)},
       exited(0),
       {}},
      {"REPRISE, then ESC before the level: the finished round only",
       {level(1), verdict(V::right, 3), ResultReport{.gain = 25, .perte = 3, .score = 22}, end(GameEnd::escape)},
       exited(0),
       {entry(0, 5, 1, 1, 1, 22, SessionEnd::escape)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    std::vector<JournalEntry> kept;
    SessionRecorder recorder([](VirtualMs at) { return "t" + std::to_string(at / 1000); },
                             [&kept](const JournalEntry& e) { kept.push_back(e); });
    recorder.begin("LEA", "g", 0);
    VirtualMs at = 0;
    for (const GameReport& report : c.reports) recorder.report(at += 1000, report);
    if (c.outcome) {
      recorder.finish(*c.outcome, at += 1000);
    } else {
      recorder.interrupt(at += 1000);
    }
    EXPECT_EQ(kept, c.expected);
    EXPECT_FALSE(recorder.playing());
  }
}

TEST(SessionRecorder, ReportsOutsideAGameAreIgnored) {
  std::vector<JournalEntry> kept;
  SessionRecorder recorder([](VirtualMs) { return std::string("t"); },
                           [&kept](const JournalEntry& e) { kept.push_back(e); });
  recorder.report(1, level(3));  // before begin(): no game is played
  recorder.finish(exited(0), 2);
  EXPECT_TRUE(kept.empty());
}

}  // namespace
}  // namespace alir
