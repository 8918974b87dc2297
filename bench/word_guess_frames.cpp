// Counts the frames presented while the word of word_guess passes across the
// screen: each place must be shown in exactly one frame and stay up for the
// whole 50 ms pause. Runs on the replay backend (virtual time) by default;
// --window plays the same passages in a window and measures real time too.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "console/backend/headless_backend.h"
#include "console/backend/key_script.h"
#include "console/backend/sdl_backend.h"
#include "console/console.h"
#include "games/word_guess/hiding_patterns.h"
#include "games/word_guess/passage.h"

namespace {

using namespace alir;
using word_guess::PassagePlan;
using word_guess::Place;
using RealClock = std::chrono::steady_clock;

constexpr int kNoWord = -1;
constexpr int kOther = -2;

struct Shown {
  VirtualMs at = 0;
  RealClock::time_point real;
  int place = kOther;  // index of the place the word is seen at
};

// Passes everything to the real backend and notes what each frame shows.
class CountingBackend final : public Backend {
 public:
  explicit CountingBackend(Backend& inner) : inner_(inner) {}
  void attach(BackendHost& host) override { inner_.attach(host); }
  void run_until(VirtualMs t) override { inner_.run_until(t); }
  bool runs_key_waits() const override { return inner_.runs_key_waits(); }
  VirtualMs run_until_key(VirtualMs t) override { return inner_.run_until_key(t); }
  void present(const Screen& screen, VirtualMs t, bool blink_on, int row, int col) override {
    inner_.present(screen, t, blink_on, row, col);
    if (base_) shown_.push_back({t, RealClock::now(), identify(screen)});
  }
  void speaker(const SpeakerCommand& command) override { inner_.speaker(command); }
  int start_time_of_day() const override { return inner_.start_time_of_day(); }

  void watch(const Screen& base, const Image& image, std::vector<Place> places) {
    base_ = base;
    image_ = image;
    places_ = std::move(places);
    shown_.clear();
  }
  std::vector<Shown> stop_watching() {
    base_.reset();
    return std::move(shown_);
  }

 private:
  // The screen is the base with the image drawn by exclusive or at one place.
  bool shows_place(const Screen& screen, const std::vector<std::pair<int, int>>& diffs, const Place& p) const {
    for (auto [x, y] : diffs) {
      if (x < p.x || x >= p.x + image_.width || y < p.y || y >= p.y + image_.height) return false;
    }
    for (int dy = 0; dy < image_.height; ++dy) {
      for (int dx = 0; dx < image_.width; ++dx) {
        const int x = p.x + dx;
        const int y = p.y + dy;
        if (x >= kWidth || y >= kHeight) continue;
        if (screen.pixel(x, y) != (base_->pixel(x, y) ^ image_.at(dx, dy))) return false;
      }
    }
    return true;
  }

  int identify(const Screen& screen) const {
    std::vector<std::pair<int, int>> diffs;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (screen.pixel(x, y) != base_->pixel(x, y)) diffs.emplace_back(x, y);
      }
    }
    if (diffs.empty()) return kNoWord;
    for (std::size_t k = 0; k < places_.size(); ++k) {
      if (shows_place(screen, diffs, places_[k])) return static_cast<int>(k);
    }
    return kOther;
  }

  Backend& inner_;
  std::optional<Screen> base_;
  Image image_;
  std::vector<Place> places_;
  std::vector<Shown> shown_;
};

double ms_between(RealClock::time_point a, RealClock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

struct Result {
  int places = 0;
  int exact = 0;  // places shown in exactly one frame
  int skipped = 0;
  int extra = 0;  // frames that show something else than the word at one place
  VirtualMs min_ms = 0, max_ms = 0;
  double min_real = 0, max_real = 0;
};

Result report(const PassagePlan& plan, const std::vector<Place>& places, const std::vector<Shown>& shown, bool window,
              bool each) {
  Result r;
  r.places = static_cast<int>(places.size());
  std::vector<int> frames(places.size(), 0);
  std::vector<VirtualMs> visible(places.size(), 0);
  std::vector<double> real(places.size(), 0);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (shown[i].place == kOther) ++r.extra;
    if (shown[i].place < 0) continue;
    const auto k = static_cast<std::size_t>(shown[i].place);
    ++frames[k];
    if (i + 1 < shown.size()) {
      visible[k] += shown[i + 1].at - shown[i].at;
      real[k] += ms_between(shown[i].real, shown[i + 1].real);
    }
  }
  std::printf("plan: amplitude %d, %s, step %.3f: %d places\n", plan.amplitude,
              plan.left_to_right ? "left to right" : "right to left", plan.step, r.places);
  r.min_ms = r.max_ms = visible.empty() ? 0 : visible[0];
  r.min_real = r.max_real = real.empty() ? 0 : real[0];
  for (std::size_t k = 0; k < places.size(); ++k) {
    if (frames[k] == 1) ++r.exact;
    if (frames[k] == 0) ++r.skipped;
    r.min_ms = std::min(r.min_ms, visible[k]);
    r.max_ms = std::max(r.max_ms, visible[k]);
    r.min_real = std::min(r.min_real, real[k]);
    r.max_real = std::max(r.max_real, real[k]);
    if (each) {
      std::printf("  place %2zu (%3d, %3d): %d frame%s, visible %3lld ms of 50", k + 1, places[k].x, places[k].y,
                  frames[k], frames[k] == 1 ? " " : "s", static_cast<long long>(visible[k]));
      if (window) std::printf(", real %6.2f ms", real[k]);
      std::printf("\n");
    }
  }
  std::printf("  exactly one frame: %d of %d places; skipped %d; other frames %d; visible %lld-%lld ms of 50", r.exact,
              r.places, r.skipped, r.extra, static_cast<long long>(r.min_ms), static_cast<long long>(r.max_ms));
  if (window) std::printf("; real %.2f-%.2f ms", r.min_real, r.max_real);
  std::printf("\n");
  return r;
}

// Real time of one draw and erase of the image, against the pause.
void time_drawing(Console& console, const Image& image) {
  constexpr int kRounds = 20000;
  const auto start = RealClock::now();
  for (int i = 0; i < kRounds; ++i) {
    console.xor_image(i % 236, 95 + i % 11, image);
    console.xor_image(i % 236, 95 + i % 11, image);
  }
  const double each = ms_between(start, RealClock::now()) / kRounds;
  std::printf("draw and erase by exclusive or: %.4f ms, %.3f %% of the 50 ms pause\n", each, 100 * each / 50);
}

}  // namespace

int main(int argc, char** argv) {
  bool window = false;
  bool each = true;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--window") {
      window = true;
    } else if (arg == "--summary") {
      each = false;
    } else {
      std::fprintf(stderr, "usage: %s [--window] [--summary]\n", argv[0]);
      return 2;
    }
  }
  std::ostringstream errors;
  std::unique_ptr<Backend> inner;
  try {
    if (window) {
      WindowOptions options;
      options.title = "word_guess frames";
      options.mute = true;
      inner = std::make_unique<SdlBackend>(options);
    } else {
      inner = std::make_unique<HeadlessBackend>(parse_key_script("wait 10000000"), 0, RandomKeys{}, errors);
    }
  } catch (const NoDisplay& e) {
    std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
    return 2;
  }
  CountingBackend counting(*inner);
  Session session(counting);
  Console console(session);
  console.graphics_mode();
  console.write_line("MAISON");
  const Image image = console.capture_image(0, 0, 79, 7);

  std::vector<PassagePlan> plans = {{0, true, 4}, {5, false, -4}, {3, true, 11.999}, {2, false, -11.999}};
  for (int i = 0; i < 4; ++i) plans.push_back(word_guess::draw_passage_plan(console));
  bool all_good = true;
  int pattern = 0;
  for (const PassagePlan& plan : plans) {
    console.set_background(7);
    console.select_palette(1);
    console.fill_box(0, 0, 320, 240, 2);
    word_guess::draw_hiding_pattern(console, pattern % word_guess::kPatternCount + 1);
    ++pattern;
    console.pause_ms(100);  // the covered screen is up before the word comes
    const auto places = word_guess::passage_places(plan);
    counting.watch(session.screen(), image, places);
    word_guess::pass_word(console, image, plan);
    console.pause_ms(100);  // the screen without the word ends the last place
    const Result r = report(plan, places, counting.stop_watching(), window, each);
    all_good = all_good && r.exact == r.places && r.extra == 0 && r.min_ms >= word_guess::kPassagePause;
  }
  time_drawing(console, image);
  std::printf("%s\n", all_good ? "every place in exactly one frame, for the whole pause"
                               : "FAULT: a place was skipped, merged or cut short");
  return all_good ? 0 : 1;
}
