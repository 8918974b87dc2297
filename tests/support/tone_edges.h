// Reading a rendered square wave back: where its pitch holds.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace alir::testing {

// The samples at which the wave changes sign.
inline std::vector<std::int64_t> sign_changes(const std::vector<std::int16_t>& samples) {
  std::vector<std::int64_t> at;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    if ((samples[i] > 0) != (samples[i - 1] > 0) && samples[i] != 0 && samples[i - 1] != 0) {
      at.push_back(static_cast<std::int64_t>(i));
    }
  }
  return at;
}

// Whether every whole period that lies in [from, to) is a period of hz, to
// the sample: a wave whose pitch changed a little late or early shows other
// periods there.
inline bool holds_pitch(const std::vector<std::int64_t>& changes, std::int64_t from, std::int64_t to, int hz,
                        int rate) {
  const double period = static_cast<double>(rate) / hz;
  int periods = 0;
  for (std::size_t i = 0; i + 2 < changes.size(); ++i) {
    if (changes[i] < from || changes[i + 2] >= to) continue;
    const auto length = static_cast<double>(changes[i + 2] - changes[i]);
    if (length < std::floor(period) || length > std::ceil(period)) return false;
    ++periods;
  }
  return periods > 0;
}

}  // namespace alir::testing
