// A class's results file, as each device writes its own in parties/ and as
// a teacher carries one by hand (docs/results-format.md): a header line
// with the format's name and version, a line naming the columns, one
// session a line, and an end line with the count, so that a file cut short
// is refused whole.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "classroom/class_session.h"

namespace alir {

inline constexpr std::string_view kResultsFormat = "alir-parties";
inline constexpr int kResultsVersion = 1;
inline constexpr std::string_view kResultsExtension = ".txt";

// The file's text, a part at a time: the two header lines, a session's
// line, the end line after count sessions.
std::string results_header();
void append_results_line(std::string& out, const ClassSession& session);
std::string results_end(std::size_t count);
std::string results_text(const std::vector<ClassSession>& sessions);

struct ResultsRead {
  std::vector<ClassSession> sessions;  // none when refused
  std::optional<std::string> refused;  // why, with the line's number
};

// The sessions of a file's text; the whole file refused at its first line
// that is not as the format says, or when its end line is missing.
ResultsRead read_results(std::string_view text);

}  // namespace alir
