#include "console/backend/speaker.h"

#include <cmath>
#include <utility>

namespace alir {

Speaker::Speaker(SoundDevice& device, std::function<double()> now_ms, int sample_rate, std::int16_t volume)
    : device_(device), now_ms_(std::move(now_ms)), rate_(sample_rate), track_(sample_rate, volume) {}

Speaker::~Speaker() {
  if (open_) device_.close();
}

void Speaker::add(const SpeakerCommand& command) {
  const bool opening = !open_;
  if (opening && !(open_ = device_.open(*this))) return;  // no device: silent
  {
    std::lock_guard guard(lock_);
    // The device would have played silence all the while it was closed.
    if (opening && closed_at_) track_.skip(std::llround((now_ms_() - *closed_at_) * rate_ / 1000));
    track_.add(command, kDelayMs);
  }
  if (opening) device_.start();
}

std::optional<double> Speaker::close_when_silent() {
  if (!open_) return std::nullopt;
  std::optional<std::int64_t> silent;
  {
    std::lock_guard guard(lock_);
    silent = track_.silent_for();
  }
  if (!silent) return std::nullopt;
  const double left = kCloseAfterMs - static_cast<double>(*silent) * 1000 / rate_;
  if (left > 0) return left;
  device_.close();
  open_ = false;
  closed_at_ = now_ms_();
  return std::nullopt;
}

void Speaker::fill(std::int16_t* out, int n) {
  std::lock_guard guard(lock_);
  track_.render(out, n);
}

}  // namespace alir
