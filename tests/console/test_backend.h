// A backend for unit tests of the console: time runs, nothing is shown,
// keys are typed by the test.
#pragma once

#include <deque>
#include <utility>
#include <vector>

#include "console/backend.h"

namespace alir::testing {

class TestBackend final : public Backend {
 public:
  void attach(BackendHost& host) override { host_ = &host; }
  std::optional<VirtualMs> next_due() const override {
    if (pending_.empty()) return std::nullopt;
    return pending_.front().first;
  }
  void run_until(VirtualMs t) override {
    while (!pending_.empty() && pending_.front().first <= t) {
      host_->deliver_key(pending_.front().first, pending_.front().second);
      pending_.pop_front();
    }
  }
  void present(const Screen&, VirtualMs t, bool, int, int) override { frames.push_back(t); }
  void speaker(const SpeakerCommand& command) override { sounds.push_back(command); }
  int start_time_of_day() const override { return 12 * 3600; }

  // The key comes in at virtual time at (or at once when that has passed).
  void type_at(VirtualMs at, KeyStroke key) { pending_.emplace_back(at, key); }

  std::vector<VirtualMs> frames;
  std::vector<SpeakerCommand> sounds;

 private:
  BackendHost* host_ = nullptr;
  std::deque<std::pair<VirtualMs, KeyStroke>> pending_;
};

}  // namespace alir::testing
