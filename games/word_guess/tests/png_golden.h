// Golden pictures of the screen: a missing golden is written and the check
// fails; a mismatch writes the actual picture beside it as NAME.actual.png.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "console/screen.h"

namespace alir::testing {

::testing::AssertionResult matches_png_golden(const Screen& screen, const std::string& path);

}  // namespace alir::testing
