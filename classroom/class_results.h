// The results of a class: every device's file in its folder's parties/,
// merged.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "classroom/class_session.h"

namespace alir {

inline constexpr std::string_view kResultsFolder = "parties";

// Each session of every file of parties/ that parses, whatever its name (a
// sync tool's conflict copies too), once by its id; the names forgotten
// (classroom/forgotten.h) are left out. refused, when given, hears of each
// file that does not parse, and why.
void each_class_session(const std::filesystem::path& class_folder, const std::function<void(const ClassSession&)>& row,
                        const std::function<void(const std::string&)>& refused = {});
std::vector<ClassSession> class_sessions(const std::filesystem::path& class_folder);

}  // namespace alir
