// The speaker as samples: each change of the tone carries the virtual time
// it was made at, and comes out at that sample exactly, whatever the size
// of the blocks the sound device asks for.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "console/backend.h"

namespace alir {

class ToneTrack {
 public:
  static constexpr int kBeepHz = 800;
  static constexpr VirtualMs kBeepMs = 250;

  explicit ToneTrack(int sample_rate, std::int16_t volume = 3000) : rate_(sample_rate), volume_(volume) {}

  // Sample 0 stands for virtual time zero_ms (the sound device's latency
  // included); none: the first change comes out a delay after the samples
  // rendered so far.
  void set_zero(VirtualMs zero_ms) { zero_ = zero_ms; }
  // Queues a change, in the order they are made.
  void add(const SpeakerCommand& command, VirtualMs delay_ms = 0);
  // The next n samples of a square wave at the pitch of the moment.
  void render(std::int16_t* out, int n);
  std::int64_t rendered() const { return rendered_; }
  // The samples since the last that sounded, while nothing sounds and no
  // change waits; none otherwise.
  std::optional<std::int64_t> silent_for() const;
  // Counts n samples of that silence as rendered, unplayed (the sound
  // device was closed): the changes that follow keep their places.
  void skip(std::int64_t n) { rendered_ += n; }

 private:
  std::int64_t sample_of(VirtualMs t) const;
  void apply(const SpeakerCommand& command);

  int rate_;
  std::int16_t volume_;
  std::optional<VirtualMs> zero_;
  struct Change {
    std::int64_t sample;
    SpeakerCommand command;
  };
  std::deque<Change> queue_;
  std::int64_t rendered_ = 0;
  int hz_ = 0;
  std::int64_t beep_until_ = 0;  // the sample a beep ends at
  std::int64_t sounded_until_ = 0;
  double phase_ = 0;
};

}  // namespace alir
