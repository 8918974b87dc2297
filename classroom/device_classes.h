// The classes a device serves (classes.txt in its data folder: a class's id
// and folder a line), a tablet cart shared between classes or a teacher with
// two, and what a device does with them at its start.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "classroom/class_folder.h"

namespace alir {

struct ServedClass {
  std::string id;
  std::filesystem::path folder;
  bool operator==(const ServedClass&) const = default;
};

std::vector<ServedClass> served_classes(const std::filesystem::path& data_folder);
// Replaces classes.txt; the reason when it could not.
std::optional<std::string> keep_served_classes(const std::filesystem::path& data_folder,
                                               const std::vector<ServedClass>& classes);

// Adds the class at folder, or moves the one of its id there; the reason
// when it could not (no class there, a closed one, classes.txt unwritten).
std::optional<std::string> serve_class(const std::filesystem::path& data_folder, const std::filesystem::path& folder);

// The classes this device serves, read at its start: a folder not where it
// was is looked for by its id under roots (and classes.txt follows it); a
// closed class is dropped, with the device's copies of its files. err says
// what changed.
std::vector<ClassFolder> start_classes(const std::filesystem::path& data_folder,
                                       const std::vector<std::filesystem::path>& roots, std::ostream& err);

}  // namespace alir
