// Writes pictures as PNG files.
#pragma once

#include <string>

#include "console/render.h"

namespace alir {

// Both give the reason the file could not be written, or an empty string.
// A rendered screen as the replays write it, doubled so that it is not too
// small to look at: 640x400 for graphics and 40 columns, for 80 columns too.
std::string write_png(const std::string& path, const RgbImage& screen);
// image at its own size, never over an existing file: one that exists is a
// failure.
std::string write_new_png(const std::string& path, const RgbImage& image);

}  // namespace alir
