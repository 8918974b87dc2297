// A player book kept in memory, for the tests of the menu's pages: the
// players known and chosen, the sessions kept, and a problem for every write.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "journal/player_name.h"
#include "journal/recording_book.h"

namespace alir::testing {

class MemoryBook final : public RecordingBook {
 public:
  MemoryBook() : RecordingBook([](VirtualMs at) { return "2026-01-05 10:00:" + std::to_string(at / 1000 % 60); }) {}

  std::optional<std::string> chosen;
  std::vector<std::string> known;
  std::vector<JournalEntry> kept;
  std::string failing;  // the problem of every write

  std::optional<std::string> player() override { return chosen; }
  std::vector<std::string> players() override { return known; }
  void choose(const std::string& name) override {
    chosen = name;
    if (name == kGuest) return;
    std::erase(known, name);
    known.insert(known.begin(), name);
  }
  std::vector<JournalEntry> sessions(std::string_view game, int count) override {
    std::vector<JournalEntry> out;
    for (auto it = kept.rbegin(); it != kept.rend() && static_cast<int>(out.size()) < count; ++it) {
      if (it->game == game && it->player == chosen) out.push_back(*it);
    }
    return out;
  }
  std::string problem() override { return failing; }

 private:
  void keep(const JournalEntry& entry) override { kept.push_back(entry); }
};

}  // namespace alir::testing
