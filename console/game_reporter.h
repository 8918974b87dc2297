// What a game tells of its play, through its console's reporter(): the level
// chosen, each verdict, the figures of its results or end screen, and how it
// ended. Each report is a line of the event log, which replays and the
// page's checks read, and goes as it is to the session's listener: the
// players' journal.
#pragma once

#include <optional>

#include "console/game_report.h"
#include "console/session.h"

namespace alir {

// Hears every report of the programs of a session, at its virtual time.
class ReportListener {
 public:
  virtual void reported(VirtualMs at, const GameReport& report) = 0;

 protected:
  ~ReportListener() = default;
};

class GameReporter {
 public:
  explicit GameReporter(Session& session) : session_(session) {}

  void level(int level) { session_.report(LevelReport{level}); }
  // shown: the value the game shows on its clock at the verdict, if it has one.
  void verdict(AnswerVerdict verdict, std::optional<int> shown = std::nullopt) {
    session_.report(VerdictReport{verdict, shown});
  }
  void result(const ResultReport& result) { session_.report(result); }
  // normal or escape; a stop on an error reports its own end, with its code.
  void end(GameEnd end) { session_.report(EndReport{end, 0}); }

 private:
  Session& session_;
};

}  // namespace alir
