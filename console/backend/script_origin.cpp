#include "console/backend/script_origin.h"

#include <filesystem>
#include <fstream>

#include "console/sha256.h"

namespace alir {

std::string file_digest(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return "none";
  std::ifstream in(path, std::ios::binary);
  if (!in) return "none";
  Sha256 sha;
  char chunk[4096];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) sha.add({chunk, static_cast<std::size_t>(in.gcount())});
  return "sha256:" + sha.hex();
}

ScriptOrigin run_origin(const Session& session, const ProgramBuild& program) {
  return {program.name, program.version, file_digest(session.data_path("MOTLST")),
          file_digest(session.data_path("PHRASES"))};
}

std::vector<std::string> origin_differences(const ScriptOrigin& recorded, const ScriptOrigin& here) {
  std::vector<std::string> lines;
  const auto differs = [](const std::string& then, const std::string& now) { return !then.empty() && then != now; };
  if (differs(recorded.program, here.program) || differs(recorded.version, here.version)) {
    const std::string& program = recorded.program.empty() ? here.program : recorded.program;
    const std::string version = recorded.version.empty() ? "" : " " + recorded.version;
    lines.push_back("recorded by " + program + version + ", replayed by " + here.program + " " + here.version);
  }
  const auto list = [&](const char* name, const std::string& then, const std::string& now) {
    if (differs(then, now))
      lines.push_back(std::string("recorded with ") + name + " " + then + ", replayed with " + now);
  };
  list("MOTLST", recorded.word_list, here.word_list);
  list("PHRASES", recorded.sentences, here.sentences);
  return lines;
}

}  // namespace alir
