// The ids made once, of a class and of a device: 128 random bits from the
// system's random source, so that imaged PCs and twenty tablets of one
// make never draw the same.
#pragma once

#include <string>
#include <string_view>

namespace alir {

// 32 small hexadecimal digits.
std::string random_id();

// Whether text is such an id.
bool is_random_id(std::string_view text);

}  // namespace alir
