// The speaker's samples: each change at its own virtual millisecond.
#include "console/tone_track.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/tone_edges.h"

namespace alir {
namespace {

constexpr int kRate = 44100;

std::vector<std::int16_t> render(ToneTrack& track, int ms) {
  // The division comes first, so a millisecond counts as 44 samples: 2000 ms gives 88,000, about
  // 1995 ms of sound, well past the beep's end at 1253 ms.
  std::vector<std::int16_t> samples(static_cast<std::size_t>(kRate / 1000 * ms));
  // In the sound device's blocks of 512 samples.
  for (std::size_t at = 0; at < samples.size(); at += 512) {
    track.render(samples.data() + at, static_cast<int>(std::min<std::size_t>(512, samples.size() - at)));
  }
  return samples;
}

TEST(ToneTrack, ABeepLastsAQuarterSecondToTheMillisecond) {
  ToneTrack track(kRate);
  track.set_zero(0);
  track.add({SpeakerCommand::Kind::beep, 800, 1003});
  const auto samples = render(track, 2000);
  std::size_t first = 0;
  std::size_t last = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (samples[i] == 0) continue;
    // Index 0 stands for "not found yet", which works because the beep starts near sample 44,232.
    if (!first) first = i;
    last = i;
  }
  EXPECT_NEAR(static_cast<double>(first) * 1000 / kRate, 1003, 1);
  EXPECT_NEAR(static_cast<double>(last + 1) * 1000 / kRate, 1253, 1);
  const auto changes = testing::sign_changes(samples);
  // The window stays 1 ms inside both ends of the beep. A period of 800 Hz is 55.125 samples, so
  // periods of 55 or 56 pass.
  EXPECT_TRUE(testing::holds_pitch(changes, kRate * 1004 / 1000, kRate * 1252 / 1000, 800, kRate));
}

TEST(ToneTrack, AChangeTooLateForTheDeviceComesADelayLater) {
  ToneTrack track(kRate);
  std::vector<std::int16_t> samples(4410);
  track.render(samples.data(), 4410);  // 100 ms of silence played
  track.add({SpeakerCommand::Kind::tone, 441, 5000}, 30);
  track.add({SpeakerCommand::Kind::silence, 0, 5100});
  samples = render(track, 300);
  const auto changes = testing::sign_changes(samples);
  ASSERT_FALSE(changes.empty());
  // Index 0 is the first sample after the 100 ms already played. The tone is due at sample 1323,
  // but its first sign change comes half a period (50 samples) later, so one period of 100 is
  // allowed.
  EXPECT_NEAR(static_cast<double>(changes.front()), kRate * 30 / 1000, kRate / 441);
  EXPECT_EQ(samples[kRate * 131 / 1000], 0);  // the silence, 100 ms after the tone
}

}  // namespace
}  // namespace alir
