// The 8x8 PC font: one glyph per code page 437 character, row 0 at the top,
// bit 7 the leftmost pixel. The data is generated at build time.
#pragma once

#include <array>
#include <cstdint>

namespace alir {

using Glyph = std::array<std::uint8_t, 8>;
const std::array<Glyph, 256>& font8x8();

}  // namespace alir
