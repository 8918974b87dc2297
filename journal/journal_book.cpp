#include "journal/journal_book.h"

#include "console/messages.h"

namespace alir {

JournalBook::JournalBook(Journal& journal, TimeStamp stamp, std::ostream& errors)
    : RecordingBook(std::move(stamp)), journal_(journal), errors_(errors) {}

void JournalBook::failed(const JournalError& e) {
  problem_ = e.what();
  errors_ << format(tr("alir: the journal: %1"), {e.what()}) << "\n";
}

void JournalBook::keep(const JournalEntry& entry) {
  try {
    journal_.add(entry, class_id_);
    problem_.clear();
  } catch (const JournalError& e) {
    failed(e);
    return;
  }
  if (kept_) kept_();
}

void JournalBook::set_class(std::string class_id, std::function<void()> kept) {
  class_id_ = std::move(class_id);
  kept_ = std::move(kept);
}

std::optional<std::string> JournalBook::player() {
  if (!player_) {
    try {
      player_ = journal_.last_chosen();
    } catch (const JournalError& e) {
      failed(e);
    }
  }
  return player_;
}

std::vector<std::string> JournalBook::players() {
  std::vector<std::string> names;
  try {
    for (const PlayerSummary& p : journal_.players()) {
      if (p.name != kGuest) names.push_back(p.name);
    }
  } catch (const JournalError& e) {
    failed(e);
  }
  return names;
}

void JournalBook::choose(const std::string& name) {
  player_ = name;
  try {
    journal_.choose(name);
  } catch (const JournalError& e) {
    failed(e);
  }
}

std::vector<JournalEntry> JournalBook::sessions(std::string_view game, int count) {
  const std::optional<std::string> who = player();
  if (!who || *who == kGuest) return {};
  try {
    return journal_.sessions(*who, game, count);
  } catch (const JournalError& e) {
    failed(e);
    return {};
  }
}

}  // namespace alir
