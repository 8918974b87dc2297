// The window's speaker on a fake sound device: closed after a long silence,
// opened again for the next note, which comes out as with the device open.
#include "console/backend/speaker.h"

#include <gtest/gtest.h>

#include <vector>

namespace alir {
namespace {

constexpr int kRate = 44100;
constexpr int kStepMs = 10;
constexpr int kStepSamples = kRate * kStepMs / 1000;

// What a listener hears: the samples the device played, and silence for
// the time it was closed.
class FakeDevice final : public SoundDevice {
 public:
  explicit FakeDevice(const double& now) : now_(now) {}
  bool open(Speaker& speaker) override {
    speaker_ = &speaker;
    if (closed_at_) heard.resize(heard.size() + static_cast<std::size_t>((now_ - *closed_at_) * kRate / 1000));
    ++opened;
    return true;
  }
  void start() override { started_ = true; }
  void close() override {
    started_ = false;
    closed_at_ = now_;
    closes.push_back(static_cast<int>(now_));
  }
  // The device's thread, one step of the clock ahead.
  void play_step() {
    if (!started_) return;
    heard.resize(heard.size() + kStepSamples);
    speaker_->fill(heard.data() + heard.size() - kStepSamples, kStepSamples);
  }

  std::vector<std::int16_t> heard;
  std::vector<int> closes;  // the real ms of each close
  int opened = 0;

 private:
  const double& now_;
  Speaker* speaker_ = nullptr;
  bool started_ = false;
  std::optional<double> closed_at_;
};

TEST(Speaker, TheDeviceClosesAfterALongSilenceAndTheNextNoteComesOutAsIfItHadStayedOpen) {
  using Kind = SpeakerCommand::Kind;
  struct Row {
    const char* name;
    std::vector<SpeakerCommand> commands;  // made at their virtual ms, which is real ms here
    int end_ms;
    std::vector<int> closes;
    int opened;
  };
  // Each sound comes out 30 ms after it is made; a beep lasts 250 ms.
  const Row rows[] = {
      {"a note after a long silence",
       {{Kind::beep, 800, 100}, {Kind::tone, 440, 5000}, {Kind::silence, 0, 5300}},
       5600,
       {380 + 2000},
       2},
      {"a tone held longer than the silence",
       {{Kind::tone, 300, 100}, {Kind::silence, 0, 4100}},
       6500,
       {4130 + 2000},
       1},
      {"beeps closer than the silence", {{Kind::beep, 800, 100}, {Kind::beep, 800, 2300}}, 4000, {}, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    double now = 0;
    FakeDevice device(now);
    Speaker speaker(
        device, [&] { return now; }, kRate, 3000);
    // The same changes on a track whose device is never closed.
    ToneTrack open_track(kRate);
    std::vector<std::int16_t> open_heard;
    for (int t = 0; t < row.end_ms; t += kStepMs) {
      now = t;
      for (const SpeakerCommand& command : row.commands) {
        if (command.at != t) continue;
        speaker.add(command);
        open_track.add(command, Speaker::kDelayMs);
      }
      speaker.close_when_silent();
      device.play_step();
      if (t >= row.commands.front().at) {
        open_heard.resize(open_heard.size() + kStepSamples);
        open_track.render(open_heard.data() + open_heard.size() - kStepSamples, kStepSamples);
      }
    }
    EXPECT_EQ(device.closes, row.closes);
    EXPECT_EQ(device.opened, row.opened);
    // With the silence since the last close.
    ASSERT_LE(device.heard.size(), open_heard.size());
    device.heard.resize(open_heard.size());
    EXPECT_TRUE(device.heard == open_heard);
  }
}

}  // namespace
}  // namespace alir
