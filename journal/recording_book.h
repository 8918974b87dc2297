// A player book that makes its sessions from the games' reports: the
// events of the session's log go to a session recorder while the player
// (not the guest) plays, and each finished or abandoned session is handed
// to keep(), where the book stores it.
#pragma once

#include <string>
#include <string_view>

#include "journal/player_book.h"
#include "journal/session_record.h"

namespace alir {

class RecordingBook : public PlayerBook {
 public:
  explicit RecordingBook(TimeStamp stamp)
      : stamp_(std::move(stamp)),
        recorder_([this](VirtualMs at) { return stamp_(at); }, [this](const JournalEntry& e) { keep(e); }) {}

  // Every event of the session's log.
  void event(VirtualMs at, std::string_view text) { recorder_.event(at, text); }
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
