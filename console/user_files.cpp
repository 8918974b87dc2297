#include "console/user_files.h"

#include <sys/stat.h>

#include <cerrno>
#include <vector>

namespace alir {

unsigned file_mode(Readers readers, std::optional<unsigned> old) {
  if (readers == Readers::owner) return old ? *old & 0700 : 0600;
  if (old) return *old;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

std::error_code make_private_folders(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> missing;
  std::error_code ec;
  for (std::filesystem::path p = folder; !p.empty() && !std::filesystem::exists(p, ec); p = p.parent_path()) {
    missing.push_back(p);
    if (p == p.parent_path()) break;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (::mkdir(it->c_str(), 0700) != 0) {
      if (errno == EEXIST) continue;  // made at the same time by another program
      return {errno, std::generic_category()};
    }
    // The umask may have taken the owner's bits too.
    if (::chmod(it->c_str(), 0700) != 0) return {errno, std::generic_category()};
  }
  // A file standing where the folder goes is no folder.
  if (!std::filesystem::is_directory(folder, ec)) return ec ? ec : std::make_error_code(std::errc::not_a_directory);
  return {};
}

}  // namespace alir
