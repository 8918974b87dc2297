// Writes a rendered screen as a PNG, doubled so that it is not too small to
// look at: 640x400 for graphics and 40 columns, 640x400 for 80 columns too.
#pragma once

#include <string>

#include "console/render.h"

namespace alir {

// Gives false when the file cannot be written.
bool write_png(const std::string& path, const RgbImage& image);

}  // namespace alir
