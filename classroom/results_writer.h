// A device's results file for a class, parties/<label>-<device id>.txt,
// written whole from its journal: every session of the class it keeps, so
// that the first write that can reach the folder brings the file up to date
// after any number that could not. The file is written under a temporary
// name in parties/, synced and renamed: a sync tool or a reader only ever
// sees a whole file.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "journal/journal.h"

namespace alir {

// The device's file name: "<label>-<id>.txt", or "<id>.txt" with no label
// (a label is one a file's name may hold: classroom/device_identity.h).
std::string results_file_name(std::string_view label, std::string_view device_id);

struct ResultsDevice {
  std::string id;     // made once per device
  std::string label;  // as the teacher set it ("" for none)
};

// Writes the file; gives why when the folder cannot be reached or written
// (the journal keeps every session: nothing is lost). Throws JournalError.
std::optional<std::string> write_device_results(Journal& journal, const std::filesystem::path& class_folder,
                                                std::string_view class_id, const ResultsDevice& device);

// The device's results for the class it plays for: at its start, the
// children forgotten in the class folder are removed from its journal, and
// after each game its file is written again; a failure is said on standard
// error and by the menu's line, never to the child.
class ClassResults {
 public:
  ClassResults(Journal& journal, std::filesystem::path class_folder, std::string class_id, ResultsDevice device,
               std::ostream& errors);
  void start();
  void game_kept();
  const std::string& class_id() const { return class_id_; }
  // "DOSSIER DE LA CLASSE INACCESSIBLE" after a write that failed, "" once
  // one went through.
  std::string menu_line() const;

 private:
  void write(bool forgets);

  Journal& journal_;
  std::filesystem::path class_folder_;
  std::string class_id_;
  ResultsDevice device_;
  std::ostream& errors_;
  bool unreachable_ = false;
};

}  // namespace alir
