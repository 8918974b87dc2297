// A session as the class's results files carry it: the journal's entry, with
// the stable id that lets a merge of many files count it once, and the class
// and device it was played for and on.
#pragma once

#include <string>

#include "journal/journal_entry.h"

namespace alir {

struct ClassSession {
  std::string id;        // unique across devices: made by the device that played it
  std::string class_id;  // ClassIdentity::id
  std::string device;    // the device's label, as the teacher set it ("" when none)
  JournalEntry entry;
  bool operator==(const ClassSession&) const = default;
};

}  // namespace alir
