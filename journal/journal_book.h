// The menu's players and sessions kept in the journal: the reports of each
// game played feed a session recorder, whose entries the journal writes.
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "journal/journal.h"
#include "journal/recording_book.h"

namespace alir {

class JournalBook final : public RecordingBook {
 public:
  // errors gets the message of a write that failed.
  JournalBook(Journal& journal, TimeStamp stamp, std::ostream& errors);

  std::optional<std::string> player() override;
  std::vector<std::string> players() override;
  void choose(const std::string& name) override;
  std::vector<JournalEntry> sessions(std::string_view game, int count) override;
  std::string problem() override { return problem_; }
  // The class the sessions are played for from now on ("" for none), and
  // what follows each session kept (the class's results file written).
  void set_class(std::string class_id, std::function<void()> kept);
  Journal& journal() { return journal_; }

 private:
  void keep(const JournalEntry& entry) override;
  void failed(const JournalError& e);

  Journal& journal_;
  std::ostream& errors_;
  std::optional<std::string> player_;
  std::string problem_;
  std::string class_id_;
  std::function<void()> kept_;
};

}  // namespace alir
