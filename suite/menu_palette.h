// The colours of the suite's screens: pixel values of palette 3.
#pragma once

namespace alir::menu_palette {

inline constexpr int kText = 1;    // cyan
inline constexpr int kFrame = 2;   // magenta
inline constexpr int kBright = 3;  // white

}  // namespace alir::menu_palette
