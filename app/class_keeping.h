// The results a run of the suite writes for its classes: at the start, each
// class's forgotten children leave this device's journal and its results
// file is brought up to date; once a class is chosen, its sessions are kept
// for it and its file is written again after each game.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/class_run.h"
#include "classroom/results_writer.h"
#include "journal/journal_book.h"

namespace alir {

class ClassKeeping {
 public:
  // Nothing is written without a book (the journal cannot be opened) or
  // without the device's identity (no data folder): said on errors.
  ClassKeeping(JournalBook* book, const RunClass& run, std::ostream& errors);
  // The sessions from now on are the class's, the run's k-th.
  void chosen(std::size_t k);
  // What the menu says when the chosen class's file could not be written
  // ("" when it was).
  std::string menu_line() const;

 private:
  JournalBook* book_;
  // One a class of the run, in its order; shared with the book, which may
  // keep a session (a game interrupted) after the menu that made them ended.
  std::vector<std::shared_ptr<ClassResults>> results_;
  std::shared_ptr<ClassResults> chosen_;
};

}  // namespace alir
