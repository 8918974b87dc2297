// Where a class folder carried on a USB key may be mounted next time, and
// finding it there again by its id.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace alir {

// The usual mount places: /media/USER, /run/media/USER, /mnt, /Volumes.
std::vector<std::filesystem::path> mount_places(const char* user);

// The folder whose classe.txt has this id, one or two levels under a root
// (the key itself, or a folder on it). Links are never followed, so that
// neither a loop nor /Volumes' link to the system's own disk is searched;
// a root's and a folder's entries are looked at up to a bound.
std::optional<std::filesystem::path> find_class(std::string_view class_id,
                                                const std::vector<std::filesystem::path>& roots);

}  // namespace alir
