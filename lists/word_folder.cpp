#include "lists/word_folder.h"

#include "console/messages.h"
#include "lists/motlst_files.h"
#include "lists/motlst_records.h"

namespace alir {

namespace fs = std::filesystem;

namespace {

bool same_folder(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  return fs::equivalent(a, b, ec);
}

}  // namespace

FoundList find_list(const WordPlaces& places, std::string_view name, const ListCheck& check) {
  struct Place {
    fs::path folder;
    bool shipped;
    bool from_class = false;
  };
  std::vector<Place> order;
  if (places.class_lists) order.push_back({*places.class_lists, false, true});
  bool current_is_shipped = false;
  for (const fs::path& folder : places.shipped)
    current_is_shipped = current_is_shipped || same_folder(folder, places.current);
  if (!current_is_shipped) order.push_back({places.current, false});
  if (places.user) order.push_back({*places.user, false});
  for (const fs::path& folder : places.shipped) order.push_back({folder, true});

  FoundList found;
  found.folder = places.current;
  for (const Place& place : order) {
    const fs::path file = place.folder / fs::path(name);
    std::error_code ec;
    if (!place.shipped || fs::is_directory(place.folder, ec)) found.searched.push_back(place.folder);
    if (!fs::exists(file, ec)) continue;
    std::string bytes;
    if (auto error = motlst::read_bounded(file.string(), bytes)) {
      found.skipped.push_back(std::move(*error));
      continue;
    }
    if (auto problem = check(bytes)) {
      found.skipped.push_back(format(tr("%1: %2"), {file.string(), *problem}));
      continue;
    }
    found.folder = place.folder;
    found.found = true;
    found.shipped = place.shipped;
    found.from_class = place.from_class;
    found.bytes = std::move(bytes);
    break;
  }
  return found;
}

std::optional<std::string> word_list_problem(std::string_view bytes) {
  if (bytes.empty()) return tr("empty");
  const auto problems = motlst::check_records(bytes);
  if (problems.empty()) return std::nullopt;
  return format(tr("no game can use it (%1)"), {problems.front().message});
}

std::optional<std::filesystem::path> user_word_folder(const char* xdg_data_home, const char* home) {
  // An XDG folder that is not absolute is to be ignored.
  if (xdg_data_home && fs::path(xdg_data_home).is_absolute()) return fs::path(xdg_data_home) / "alir";
  if (home && *home) return fs::path(home) / ".local" / "share" / "alir";
  return std::nullopt;
}

std::string no_user_folder(const char* xdg_data_home) {
  if (!xdg_data_home || !*xdg_data_home) return tr("neither XDG_DATA_HOME nor HOME is set");
  return format(tr("XDG_DATA_HOME is not an absolute path (%1), and HOME is not set"), {xdg_data_home});
}

}  // namespace alir
