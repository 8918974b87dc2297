// The games' random number generator: our own, so that a run is the same on
// every machine. Unseeded, every run draws the same sequence.
#pragma once

#include <cstdint>

namespace alir {

class Random {
 public:
  void seed(std::uint64_t value);
  // Uniform in [0, 1).
  double next_unit();

 private:
  // PCG32 (permuted congruential generator, XSH RR output).
  std::uint64_t state_ = 0x853c49e6748fea9bULL;
  static constexpr std::uint64_t kIncrement = 0xda3e39cb94b95bdbULL;
};

}  // namespace alir
