// The speaker of the window: the tone track played on a sound device that
// is open only while there is sound. An open device runs its thread all
// along, writing silence (SDL's even when paused), so it is closed after a
// silence longer than any gap inside a tune and opened again before the
// next change, which then comes out where it would have with the device
// left open.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>

#include "console/backend.h"
#include "console/tone_track.h"

namespace alir {

class Speaker;

class SoundDevice {
 public:
  virtual ~SoundDevice() = default;
  // Opens the device, paused; once started, it asks speaker.fill for its
  // samples from a thread of its own. false: no device to open.
  virtual bool open(Speaker& speaker) = 0;
  virtual void start() = 0;
  // Stops it; no fill is running or to come when this returns.
  virtual void close() = 0;
};

class Speaker {
 public:
  // A change comes out this long after it is made, so that one made while
  // the program runs a batch of ticks behind the clock is still on time.
  static constexpr VirtualMs kDelayMs = 30;
  // The silence that closes the device: the games' tunes go from note to
  // note without one, and their beeps are a quarter second.
  static constexpr double kCloseAfterMs = 2000;

  // now_ms: the real clock.
  Speaker(SoundDevice& device, std::function<double()> now_ms, int sample_rate, std::int16_t volume);
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  // Queues a change, opening the device first when it is closed.
  void add(const SpeakerCommand& command);
  // Closes the device once the silence has lasted kCloseAfterMs; gives the
  // ms until then while the device is open and silent.
  std::optional<double> close_when_silent();
  bool device_open() const { return open_; }
  // The device's next n samples, from its thread.
  void fill(std::int16_t* out, int n);

 private:
  SoundDevice& device_;
  std::function<double()> now_ms_;
  int rate_;
  std::mutex lock_;
  ToneTrack track_;  // under lock_
  bool open_ = false;
  std::optional<double> closed_at_;  // the real time it was closed, once opened
};

}  // namespace alir
