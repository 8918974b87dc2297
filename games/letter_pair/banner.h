// The opening banner of letter_pair: ALIR 7 in capitals five rows high of
// full blocks, each stroke with a line shadow on its right and below.
#pragma once

#include <string>

namespace alir {

inline constexpr int kBannerRows = 6;
inline constexpr int kBannerWidth = 44;

// Row i (0-5) of the banner, in code page 437.
std::string banner_line(int i);

}  // namespace alir
