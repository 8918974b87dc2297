// A player book that makes its sessions from the games' reports: it listens
// to the session's reports, which go to a session recorder while the player
// (not the guest) plays, and each finished or abandoned session is handed
// to keep(), where the book stores it.
#pragma once

#include <string>
#include <string_view>

#include "console/game_reporter.h"
#include "journal/player_book.h"
#include "journal/session_record.h"

namespace alir {

class RecordingBook : public PlayerBook, public ReportListener {
 public:
  explicit RecordingBook(TimeStamp stamp)
      : stamp_(std::move(stamp)),
        recorder_([this](VirtualMs at) { return stamp_(at); }, [this](const JournalEntry& e) { keep(e); }) {}

  void reported(VirtualMs at, const GameReport& report) override { recorder_.report(at, report); }
  // How the sessions' times are written (the run's start of day).
  void set_stamp(TimeStamp stamp) { stamp_ = std::move(stamp); }

  void game_started(std::string_view game, VirtualMs at) override {
    const std::optional<std::string> who = player();
    if (who && *who != kGuest) recorder_.begin(*who, std::string(game), at);
  }
  void game_ended(const GameOutcome& outcome, VirtualMs at) override { recorder_.finish(outcome, at); }
  void game_interrupted(VirtualMs at) override { recorder_.interrupt(at); }

 protected:
  // A session of the player, ended.
  virtual void keep(const JournalEntry& entry) = 0;

 private:
  TimeStamp stamp_;
  SessionRecorder recorder_;
};

}  // namespace alir
