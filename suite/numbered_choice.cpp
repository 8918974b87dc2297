#include "suite/numbered_choice.h"

#include <algorithm>

namespace alir {

std::optional<std::size_t> NumberedChoice::place_of(int number) const {
  const auto at = std::find(numbers_.begin(), numbers_.end(), number);
  if (at == numbers_.end()) return std::nullopt;
  return static_cast<std::size_t>(at - numbers_.begin());
}

void NumberedChoice::digit(int d) {
  std::optional<std::size_t> longer;
  if (typed_ && chosen_ && numbers_[*chosen_] > 0) longer = place_of(numbers_[*chosen_] * 10 + d);
  chosen_ = longer ? longer : place_of(d);
  typed_ = chosen_.has_value();
}

void NumberedChoice::step(int by) {
  typed_ = false;
  const auto count = static_cast<int>(numbers_.size());
  if (count == 0) return;
  if (!chosen_) {
    chosen_ = static_cast<std::size_t>(by > 0 ? 0 : count - 1);
    return;
  }
  int next = static_cast<int>(*chosen_) + by;
  if (by == 1 || by == -1) next = (next + count) % count;
  if (next >= 0 && next < count) chosen_ = static_cast<std::size_t>(next);
}

void NumberedChoice::clear() {
  chosen_.reset();
  typed_ = false;
}

}  // namespace alir
