#include "console/tone_track.h"

namespace alir {

std::int64_t ToneTrack::sample_of(VirtualMs t) const { return (t - *zero_) * rate_ / 1000; }

void ToneTrack::add(const SpeakerCommand& command, VirtualMs delay_ms) {
  // A change that would fall before what the device has played (the first
  // one, or one after the program stalled) counts from now on, a delay
  // later.
  if (!zero_ || sample_of(command.at) < rendered_) zero_ = command.at - rendered_ * 1000 / rate_ - delay_ms;
  queue_.push_back({sample_of(command.at), command});
}

void ToneTrack::apply(const SpeakerCommand& command) {
  switch (command.kind) {
    case SpeakerCommand::Kind::tone:
      hz_ = command.hz;
      break;
    case SpeakerCommand::Kind::silence:
      hz_ = 0;
      beep_until_ = 0;
      break;
    case SpeakerCommand::Kind::beep:
      beep_until_ = sample_of(command.at + kBeepMs);
      break;
  }
}

std::optional<std::int64_t> ToneTrack::silent_for() const {
  if (!queue_.empty() || hz_ > 0 || rendered_ < beep_until_) return std::nullopt;
  return rendered_ - sounded_until_;
}

void ToneTrack::render(std::int16_t* out, int n) {
  for (int i = 0; i < n; ++i, ++rendered_) {
    while (!queue_.empty() && queue_.front().sample <= rendered_) {
      apply(queue_.front().command);
      queue_.pop_front();
    }
    // A beep plays over the tone for its quarter second.
    const int hz = rendered_ < beep_until_ ? kBeepHz : hz_;
    if (hz <= 0) {
      out[i] = 0;
      continue;
    }
    sounded_until_ = rendered_ + 1;
    phase_ += static_cast<double>(hz) / rate_;
    if (phase_ >= 1) phase_ -= 1;
    out[i] = phase_ < 0.5 ? volume_ : static_cast<std::int16_t>(-volume_);
  }
}

}  // namespace alir
