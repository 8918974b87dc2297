// The passage of the word image across the screen: drawn by exclusive or at
// one place, left up for a pause, drawn again to erase it, and moved on by a
// fixed step along a zigzag around y = 100.
#pragma once

#include <vector>

#include "console/console.h"

namespace alir::word_guess {

inline constexpr int kPassagePause = 50;  // counting steps the image stays at one place

struct PassagePlan {
  int amplitude = 0;  // the offset zigzags between -amplitude and +amplitude
  bool left_to_right = true;
  double step = 4;  // 4 up to 12 pixels, signed by the direction
};

struct Place {
  int x = 0;
  int y = 0;
  friend bool operator==(const Place&, const Place&) = default;
};

// Draws amplitude, direction and step, in that order.
PassagePlan draw_passage_plan(Console& console);

// Where the image is drawn, in order: from x = 0 up to 235, or from 240 down
// to 0, x rounded to the nearest pixel.
std::vector<Place> passage_places(const PassagePlan& plan);

// Shows the image at each place for the pause; the screen ends as it was.
void pass_word(Console& console, const Image& image, const PassagePlan& plan);

}  // namespace alir::word_guess
