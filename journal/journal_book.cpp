#include "journal/journal_book.h"

#include <algorithm>
#include <ctime>

namespace alir {

TimeStamp local_time_stamp(double start_seconds) {
  const std::time_t now = std::time(nullptr);
  std::tm day{};
  localtime_r(&now, &day);
  day.tm_hour = 0;
  day.tm_min = 0;
  day.tm_sec = 0;
  day.tm_isdst = -1;
  const std::time_t midnight = std::mktime(&day);
  return [midnight, start_seconds](VirtualMs at) {
    const std::time_t t = midnight + static_cast<std::time_t>(start_seconds + static_cast<double>(at) / 1000.0);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return std::string(text);
  };
}

JournalBook::JournalBook(Journal& journal, TimeStamp stamp, std::ostream& errors)
    : journal_(journal), errors_(errors), recorder_(std::move(stamp), [this](const JournalEntry& e) { keep(e); }) {}

void JournalBook::failed(const JournalError& e) {
  problem_ = e.what();
  errors_ << "alir: the journal: " << e.what() << "\n";
}

void JournalBook::keep(const JournalEntry& entry) {
  try {
    journal_.add(entry);
    problem_.clear();
  } catch (const JournalError& e) {
    failed(e);
  }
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

void JournalBook::game_started(std::string_view game, VirtualMs at) {
  const std::optional<std::string> who = player();
  if (who && *who != kGuest) recorder_.begin(*who, std::string(game), at);
}

void JournalBook::game_ended(const GameOutcome& outcome, VirtualMs at) { recorder_.finish(outcome, at); }

}  // namespace alir
