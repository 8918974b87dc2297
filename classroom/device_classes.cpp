/*
 * Keeps the list of served classes as text, one id and folder a line, and settles it at a device's
 * start. A change is made on a vector read from the file, and the file is then written whole from
 * that vector. Serving a class checks its folder before touching the list; the start reads every
 * listed class again, follows a moved folder, drops a closed class and writes the list back if it
 * differs.
 */
#include "classroom/device_classes.h"

#include <algorithm>

#include "classroom/class_search.h"
#include "classroom/random_id.h"
#include "classroom/text_fields.h"
#include "console/messages.h"
#include "console/user_files.h"
#include "lists/motlst_records.h"

namespace alir {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kFile = "classes.txt";

}  // namespace

std::vector<ServedClass> served_classes(const fs::path& data_folder) {
  std::vector<ServedClass> classes;
  const auto text = read_class_file(data_folder / kFile);
  if (!text) return classes;
  motlst::for_each_line(*text, [&classes](std::string_view line) {
    // The id takes characters 0 to 31, a blank stands at 32 and the folder begins at 33, so the
    // shortest line kept has 34 characters. The size is tested before line[32] is read. A line of
    // another shape is passed over, and so is gone once the list is written again.
    const std::string_view id = line.substr(0, 32);
    if (line.size() > 33 && line[32] == ' ' && is_random_id(id))
      classes.push_back({std::string(id), fs::path(line.substr(33))});
  });
  return classes;
}

std::optional<std::string> keep_served_classes(const fs::path& data_folder, const std::vector<ServedClass>& classes) {
  std::string text;
  for (const ServedClass& served : classes) text += served.id + " " + served.folder.string() + "\n";
  if (const std::error_code ec = make_private_folders(data_folder)) {
    return format(tr("%1: %2"), {data_folder.string(), ec.message()});
  }
  return write_class_file(data_folder / kFile, text, Readers::owner);
}

std::optional<std::string> serve_class(const fs::path& data_folder, const fs::path& folder) {
  std::error_code ec;
  // A relative folder would mean another place when the device starts from another working
  // directory, so the absolute one is kept.
  const fs::path absolute = fs::absolute(folder, ec).lexically_normal();
  const ClassFolder read = read_class_folder(absolute, data_folder);
  if (!read.reachable || !read.identity) {
    return format(tr("%1 is no class folder (alir class check %1 says why)"), {folder.string()});
  }
  if (read.closed) return format(tr("the class %1 was closed on %2"), {read.identity->name, *read.closed});
  std::vector<ServedClass> classes = served_classes(data_folder);
  const auto same = std::find_if(classes.begin(), classes.end(),
                                 [&read](const ServedClass& served) { return served.id == read.identity->id; });
  // A known id has its folder replaced where it stands, which keeps the list's order and avoids a
  // second line for the class.
  if (same != classes.end()) {
    same->folder = absolute;
  } else {
    classes.push_back({read.identity->id, absolute});
  }
  return keep_served_classes(data_folder, classes);
}

std::vector<ClassFolder> start_classes(const fs::path& data_folder, const std::vector<fs::path>& roots,
                                       std::ostream& err) {
  const std::vector<ServedClass> before = served_classes(data_folder);
  std::vector<ServedClass> after;
  std::vector<ClassFolder> classes;
  for (const ServedClass& served : before) {
    ClassFolder read = read_class_folder(served.folder, data_folder, served.id);
    if (!read.reachable) {
      if (const auto moved = find_class(served.id, roots)) {
        read = read_class_folder(*moved, data_folder, served.id);
        err << format(tr("alir: the class %1 is now at %2"),
                      {read.identity ? read.identity->name : served.id, moved->string()})
            << "\n";
      }
    }
    // Tested after the search, so that a class found closed at its new place is dropped too.
    if (read.closed) {
      err << format(tr("alir: the class %1 was closed on %2: this device no longer serves it"),
                    {read.identity ? read.identity->name : served.id, *read.closed})
          << "\n";
      std::error_code ec;
      // A failed removal goes into ec and does not stop the start.
      fs::remove_all(kept_class_folder(data_folder, served.id), ec);
      continue;
    }
    // A class that was not found, and is not known to be closed, stays in the list. The folder is
    // copied here before the next line moves read away.
    after.push_back({served.id, read.folder});
    classes.push_back(std::move(read));
  }
  // Ids, folders and their order are compared; an unwritten list is reported, and the classes are
  // still returned.
  if (after != before) {
    if (const auto why = keep_served_classes(data_folder, after)) {
      err << format(tr("alir: the classes of this device cannot be kept: %1"), {*why}) << "\n";
    }
  }
  return classes;
}

}  // namespace alir
