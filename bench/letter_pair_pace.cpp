// The pace of letter_pair: how long one scroll step stays on the screen at
// levels 1, 10 and 20, against 20 s ms (s = 20 - level; one frame at level
// 20), in virtual time and in real time with the clock paced as a window
// paces it. Also counts the steps made and the steps shown.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "console/console.h"
#include "console/run_game.h"
#include "console/screen_text.h"
#include "games/letter_pair/letter_pair.h"

namespace {

using alir::VirtualMs;
using Clock = std::chrono::steady_clock;

constexpr int kPlainSteps = 12;  // steps without a message measured at each level

struct Picture {
  VirtualMs at;
  Clock::time_point real;
  std::u32string row8;
};

// Keys through the banner, the rules and the level question; once the first
// step is up, virtual time follows real time by deadlines, as in a window.
class PaceBackend final : public alir::Backend {
 public:
  explicit PaceBackend(int level) : level_(std::to_string(level)) {}
  void attach(alir::BackendHost& host) override { host_ = &host; }
  void run_until(VirtualMs t) override {
    if (!keys_sent_ && t >= 5100) {
      for (char c : " " + level_ + "\r") host_->deliver_key(host_->now(), alir::char_key(static_cast<std::uint8_t>(c)));
      keys_sent_ = true;
    }
    if (paced_from_) std::this_thread::sleep_until(origin_ + std::chrono::milliseconds(t - *paced_from_));
    if (plain_steps() >= kPlainSteps) throw alir::SessionEnded{alir::SessionEnded::Why::script_done};
  }
  void present(const alir::Screen& screen, VirtualMs t, bool, int, int) override {
    if (!screen.is_graphics()) return;
    const alir::ScreenText text = alir::read_screen(screen);
    const std::u32string row = text.rows[7].substr(1, 38);
    if (!pictures_.empty() && row == pictures_.back().row8) return;
    // The playing screen has the window marks above row 10.
    if (!paced_from_ && text.rows[8].substr(18, 4) == U"+--+") {
      paced_from_ = t;
      origin_ = Clock::now();
    }
    pictures_.push_back({t, Clock::now(), row});
  }
  void speaker(const alir::SpeakerCommand&) override {}
  int start_time_of_day() const override { return 12 * 3600; }

  // The pictures of the line, from its first step.
  std::vector<Picture> steps() const {
    std::vector<Picture> shown;
    for (const auto& p : pictures_) {
      if (paced_from_ && p.at >= *paced_from_) shown.push_back(p);
    }
    return shown;
  }

 private:
  int plain_steps() const {
    int plain = 0;
    const auto shown = steps();
    for (std::size_t i = 1; i < shown.size(); ++i) plain += shown[i].at - shown[i - 1].at < 2000;
    return plain;
  }

  std::string level_;
  alir::BackendHost* host_ = nullptr;
  bool keys_sent_ = false;
  std::optional<VirtualMs> paced_from_;
  Clock::time_point origin_;
  std::vector<Picture> pictures_;
};

// How many places the line moved from one picture to the next (the line
// moves right by one a step).
int moved(const std::u32string& from, const std::u32string& to) {
  for (int k = 1; k < 38; ++k) {
    if (to.compare(static_cast<std::size_t>(k), 38 - static_cast<std::size_t>(k), from, 0,
                   38 - static_cast<std::size_t>(k)) == 0)
      return k;
  }
  return 0;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void measure(int level) {
  PaceBackend backend(level);
  alir::Session session(backend);
  try {
    alir::run_game(session, alir::play_letter_pair);
  } catch (const alir::SessionEnded&) {
  }
  const auto steps = backend.steps();
  std::vector<double> virtual_ms, real_ms;
  int made = 0;
  for (std::size_t i = 1; i < steps.size(); ++i) {
    made += moved(steps[i - 1].row8, steps[i].row8);
    const VirtualMs lasted = steps[i].at - steps[i - 1].at;
    if (lasted >= 2000) continue;  // a message, or the first step's hold
    virtual_ms.push_back(static_cast<double>(lasted));
    real_ms.push_back(std::chrono::duration<double, std::milli>(steps[i].real - steps[i - 1].real).count());
  }
  const int expected = level == 20 ? alir::kFrameMs : 20 * (20 - level);
  std::printf("level %2d  expected %4d ms  virtual %6.1f ms  real %7.2f ms  ratio %.3f  steps shown %d of %d\n", level,
              expected, median(virtual_ms), median(real_ms), median(real_ms) / expected,
              static_cast<int>(steps.size()) - 1, made);
}

}  // namespace

int main() {
  namespace fs = std::filesystem;
  const fs::path previous = fs::current_path();
  std::string folder = (fs::temp_directory_path() / "alir-bench-XXXXXX").string();
  if (!::mkdtemp(folder.data())) return 1;
  fs::current_path(folder);
  // 300 different words, so that no two places of the line look alike.
  std::ofstream list("MOTLST", std::ios::binary);
  for (int i = 0; i < 300; ++i) {
    std::string word{'K', static_cast<char>('A' + i % 26), static_cast<char>('A' + i / 26)};
    word.resize(10, ' ');
    list << word;
  }
  list.close();
  std::printf("letter_pair step time (median of %d steps without a message)\n", kPlainSteps);
  for (int level : {1, 10, 20}) measure(level);
  fs::current_path(previous);
  fs::remove_all(folder);
  return 0;
}
