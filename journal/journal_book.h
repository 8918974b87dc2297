// The menu's players and sessions kept in the journal: the reports of each
// game played feed a session recorder, whose entries the journal writes.
#pragma once

#include <ostream>
#include <string>

#include "journal/journal.h"
#include "journal/player_book.h"
#include "journal/session_record.h"

namespace alir {

class JournalBook final : public PlayerBook {
 public:
  // errors gets the message of a write that failed.
  JournalBook(Journal& journal, TimeStamp stamp, std::ostream& errors);

  // Every event of the session's log.
  void event(VirtualMs at, std::string_view text) { recorder_.event(at, text); }
  // How the sessions' times are written (the run's start of day).
  void set_stamp(TimeStamp stamp) { stamp_ = std::move(stamp); }

  std::optional<std::string> player() override;
  std::vector<std::string> players() override;
  void choose(const std::string& name) override;
  std::vector<JournalEntry> sessions(std::string_view game, int count) override;
  void game_started(std::string_view game, VirtualMs at) override;
  void game_ended(const GameOutcome& outcome, VirtualMs at) override;
  void game_interrupted(VirtualMs at) override { recorder_.interrupt(at); }
  std::string problem() override { return problem_; }

 private:
  void keep(const JournalEntry& entry);
  void failed(const JournalError& e);

  Journal& journal_;
  std::ostream& errors_;
  TimeStamp stamp_;
  SessionRecorder recorder_;
  std::optional<std::string> player_;
  std::string problem_;
};

}  // namespace alir
