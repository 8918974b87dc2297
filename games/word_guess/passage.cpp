#include "games/word_guess/passage.h"

#include <cmath>
#include <cstdlib>

namespace alir::word_guess {

PassagePlan draw_passage_plan(Console& console) {
  PassagePlan plan;
  plan.amplitude = static_cast<int>(std::floor(6 * console.random_unit()));
  plan.left_to_right = std::floor(2 * console.random_unit()) == 0;
  plan.step = (8 * console.random_unit() + 4) * (plan.left_to_right ? 1 : -1);
  return plan;
}

std::vector<Place> passage_places(const PassagePlan& plan) {
  std::vector<Place> places;
  int y = 0;
  int d = 1;
  double x = plan.left_to_right ? 0 : 240;
  auto within = [&] { return plan.left_to_right ? x <= 235 : x >= 0; };
  // A step that is not a move would never reach the end.
  if (plan.left_to_right ? plan.step <= 0 : plan.step >= 0) return places;
  for (; within(); x += plan.step) {
    y += d;
    if (std::abs(y) > plan.amplitude) {
      d = -d;
      y += d;
    }
    places.push_back({static_cast<int>(std::lround(x)), 100 + y});
  }
  return places;
}

void pass_word(Console& console, const Image& image, const PassagePlan& plan) {
  for (const Place& place : passage_places(plan)) {
    console.xor_image(place.x, place.y, image);
    console.count_pause(kPassagePause);
    console.xor_image(place.x, place.y, image);
  }
}

}  // namespace alir::word_guess
