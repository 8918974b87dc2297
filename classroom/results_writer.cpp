/*
 * Builds a device's results file from its journal and tracks whether the last attempt went
 * through. The file is put together in memory, header, sessions and end line, and then replaces
 * the old one in a single commit. The class wraps this for a running device: the start first
 * applies the folder's forgotten names to the journal, later calls just write, and a failure
 * becomes a message and a flag that the menu line reads.
 */
#include "classroom/results_writer.h"

#include <sys/stat.h>

#include "classroom/class_results.h"
#include "classroom/forgotten.h"
#include "classroom/results_file.h"
#include "console/messages.h"
#include "console/user_files.h"
#include "lists/motlst_files.h"

namespace alir {

std::string results_file_name(std::string_view label, std::string_view device_id) {
  return (label.empty() ? "" : std::string(label) + "-") + std::string(device_id) + std::string(kResultsExtension);
}

std::optional<std::string> write_device_results(Journal& journal, const std::filesystem::path& class_folder,
                                                std::string_view class_id, const ResultsDevice& device) {
  // A folder that is missing (a key unplugged) is not made again here: it
  // would be taken for the class when the key comes back elsewhere.
  const std::filesystem::path parties = class_folder / kResultsFolder;
  struct stat folder {};
  if (::stat(parties.c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)) {
    return format(tr("%1: the class folder cannot be reached"), {parties.string()});
  }
  std::string text = results_header();
  std::size_t count = 0;
  journal.each_session_of_class(class_id, [&](std::string_view uid, std::string_view from, const JournalEntry& e) {
    append_results_line(text, {std::string(uid), std::string(class_id),
                               std::string(from.empty() ? std::string_view(device.label) : from), e});
    ++count;
    return true;
  });
  // The count is known only once the journal has been gone through.
  text += results_end(count);
  motlst::Replacement file((parties / results_file_name(device.label, device.id)).string(), "", true, Readers::usual);
  if (!file.commit(text)) return file.error();
  return std::nullopt;
}

// The journal and the error stream are held by reference and must outlive this object.
ClassResults::ClassResults(Journal& journal, std::filesystem::path class_folder, std::string class_id,
                           ResultsDevice device, std::ostream& errors)
    : journal_(journal),
      class_folder_(std::move(class_folder)),
      class_id_(std::move(class_id)),
      device_(std::move(device)),
      errors_(errors) {}

void ClassResults::start() { write(true); }

void ClassResults::game_kept() { write(false); }

void ClassResults::write(bool forgets) {
  try {
    if (forgets) {
      // Done before the write, so that the file written next is made from a journal already
      // without these children.
      for (const std::string& name : forgotten_in(class_folder_)) journal_.forget_in_class(name, class_id_);
    }
    const auto problem = write_device_results(journal_, class_folder_, class_id_, device_);
    // Set anew at each write, so one success clears the menu's line.
    unreachable_ = problem.has_value();
    if (problem) errors_ << format(tr("alir: results not written: %1"), {*problem}) << "\n";
  } catch (const JournalError& e) {
    // A journal failure raises the same flag as an unreachable folder, and goes no further than
    // here.
    unreachable_ = true;
    errors_ << format(tr("alir: the journal: %1"), {e.what()}) << "\n";
  }
}

std::string ClassResults::menu_line() const { return unreachable_ ? "DOSSIER DE LA CLASSE INACCESSIBLE" : ""; }

}  // namespace alir
