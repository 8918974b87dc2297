#include "app/class_keeping.h"

#include <cstdlib>

#include "classroom/device_identity.h"
#include "console/messages.h"
#include "lists/word_folder.h"

namespace alir {

ClassKeeping::ClassKeeping(JournalBook* book, const RunClass& run, std::ostream& errors) : book_(book) {
  if (!book || run.classes.empty()) return;
  const auto data_folder = user_word_folder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  std::string why = data_folder ? "" : no_user_folder(std::getenv("XDG_DATA_HOME"));
  const std::optional<DeviceIdentity> device = data_folder ? device_identity(*data_folder, why) : std::nullopt;
  if (!device) {
    errors << format(tr("alir: the class's results cannot be written: %1"), {why}) << "\n";
    return;
  }
  for (const ClassFolder& read : run.classes) {
    // A class never read whole on this device has no id to keep its sessions by.
    if (!read.identity) {
      results_.push_back(nullptr);
      continue;
    }
    results_.push_back(std::make_shared<ClassResults>(book->journal(), read.folder, read.identity->id,
                                                      ResultsDevice{device->id, device->label}, errors));
    results_.back()->start();
  }
}

void ClassKeeping::chosen(std::size_t k) {
  chosen_ = k < results_.size() ? results_[k] : nullptr;
  if (!book_) return;
  if (!chosen_) {
    book_->set_class("", {});
    return;
  }
  book_->set_class(chosen_->class_id(), [results = chosen_] { results->game_kept(); });
}

std::string ClassKeeping::menu_line() const { return chosen_ ? chosen_->menu_line() : ""; }

}  // namespace alir
