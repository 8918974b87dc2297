// Where a run is made, as a recording's header says it (ScriptOrigin): a
// recording writes it at its first key, and a replay compares it at the same
// moment, so that a script recorded by another build or with other lists
// says so before a check fails for that reason.
#pragma once

#include <string>
#include <vector>

#include "console/backend/key_script.h"
#include "console/session.h"

namespace alir {

// The program that records or replays, and its build's version.
struct ProgramBuild {
  std::string name;
  std::string version;
};

// "sha256:" and the digest of the file at path, as sha256sum prints it, or
// "none" when there is no file there that can be read.
std::string file_digest(const std::string& path);

// The origin of a run of program on session: the lists are those the
// session opens now.
ScriptOrigin run_origin(const Session& session, const ProgramBuild& program);

// One line for standard error for each way here differs from the origin a
// script was recorded in; a field the script does not give differs in no way.
std::vector<std::string> origin_differences(const ScriptOrigin& recorded, const ScriptOrigin& here);

}  // namespace alir
