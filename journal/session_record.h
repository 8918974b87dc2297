// Makes journal entries of the reports a game makes while it runs (see
// console/game_reporter.h): a session begins with the game, or with the first
// level or verdict after a results screen (a new round), and ends with the
// next round or the game. A session in which no level was chosen and no
// answer judged is not kept: nothing was played.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "console/backend.h"
#include "console/game_report.h"
#include "console/run_game.h"
#include "journal/journal_entry.h"

namespace alir {

// Local time of a virtual time, "YYYY-MM-DD HH:MM:SS".
using TimeStamp = std::function<std::string(VirtualMs)>;
// Keeps a finished session (one transaction of the journal).
using EntrySink = std::function<void(const JournalEntry&)>;

// Local date and time of the virtual times of a run that started today at
// start_seconds after midnight.
TimeStamp local_time_stamp(double start_seconds);

class SessionRecorder {
 public:
  SessionRecorder(TimeStamp stamp, EntrySink sink) : stamp_(std::move(stamp)), sink_(std::move(sink)) {}

  void begin(std::string player, std::string game, VirtualMs at);
  // A report of the game; none counts outside a game.
  void report(VirtualMs at, const GameReport& report);
  // The game has ended so.
  void finish(const GameOutcome& outcome, VirtualMs at);
  // The window closed, or the replay stopped, in the middle of the game.
  void interrupt(VirtualMs at);
  bool playing() const { return playing_; }

 private:
  void open(VirtualMs at);
  void close(VirtualMs at);

  TimeStamp stamp_;
  EntrySink sink_;
  bool playing_ = false;
  JournalEntry entry_;
  bool played_ = false;  // a level or a verdict in this session
  bool results_shown_ = false;
  std::optional<int> result_asked_;
  std::optional<EndReport> end_;
};

}  // namespace alir
