/*
 * Finds a class folder again by the id in its class file when its path has changed. One function
 * lists the places where a key may appear, the other searches such places two levels deep and
 * stops at the first match. A folder that cannot be read counts as no match, so the search goes
 * on.
 */
#include "classroom/class_search.h"

#include "classroom/class_folder.h"
#include "classroom/text_fields.h"

namespace alir {
namespace fs = std::filesystem;
namespace {

constexpr int kEntriesLooked = 512;  // of each folder: a key's top folder, or a mount place

bool has_id(const fs::path& folder, std::string_view class_id) {
  const auto text = read_class_file(folder / kClassFile);
  if (!text) return false;
  const ClassFile file = parse_class_file(*text);
  return file.identity && file.identity->id == class_id;
}

// The folders right under folder that are no links.
std::vector<fs::path> subfolders(const fs::path& folder) {
  std::vector<fs::path> found;
  std::error_code ec;
  fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
  // The bound counts entries of every kind, files too. An error ends the loop but keeps the
  // folders found so far.
  for (int looked = 0; !ec && it != fs::directory_iterator() && looked < kEntriesLooked; it.increment(ec), ++looked) {
    std::error_code kind;
    // The link test is needed because is_directory follows links.
    if (!it->is_symlink(kind) && it->is_directory(kind)) found.push_back(it->path());
  }
  return found;
}

}  // namespace

std::vector<fs::path> mount_places(const char* user) {
  std::vector<fs::path> places;
  // Without a user name these paths would be no one's folder, so they are left out.
  if (user && *user) places = {fs::path("/media") / user, fs::path("/run/media") / user};
  places.emplace_back("/mnt");
  places.emplace_back("/Volumes");
  return places;
}

std::optional<fs::path> find_class(std::string_view class_id, const std::vector<fs::path>& roots) {
  for (const fs::path& root : roots) {
    for (const fs::path& level1 : subfolders(root)) {
      if (has_id(level1, class_id)) return level1;
      for (const fs::path& level2 : subfolders(level1)) {
        if (has_id(level2, class_id)) return level2;
      }
    }
  }
  return std::nullopt;
}

}  // namespace alir
