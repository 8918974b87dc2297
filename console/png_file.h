// Writes a rendered screen as a PNG, doubled so that it is not too small to
// look at: 640x400 for graphics and 40 columns, 640x400 for 80 columns too.
#pragma once

#include <string>

#include "console/render.h"

namespace alir {

// Both give the reason the file could not be written, or an empty string.
std::string write_png(const std::string& path, const RgbImage& image);
// Never over an existing file: one that exists is a failure.
std::string write_new_png(const std::string& path, const RgbImage& image);

}  // namespace alir
