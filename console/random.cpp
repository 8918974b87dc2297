#include "console/random.h"

namespace alir {

void Random::seed(std::uint64_t value) {
  state_ = 0;
  next_unit();
  state_ += value;
  next_unit();
}

double Random::next_unit() {
  const std::uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + kIncrement;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
  const auto rot = static_cast<std::uint32_t>(old >> 59U);
  const std::uint32_t out = (xorshifted >> rot) | (xorshifted << ((32U - rot) & 31U));
  return out / 4294967296.0;
}

}  // namespace alir
