// Why a journal keeps nothing, in a word: the native journal that cannot be
// opened, or the page's storage in the browser; or why it may lose what it
// keeps. The menu says it on its message lines.
#pragma once

namespace alir {

enum class JournalProblem {
  unusable,   // it cannot be opened, for another reason
  damaged,    // not a journal, or a damaged one
  newer,      // made by a newer alir
  read_only,  // the file, or its folder, cannot be written
  no_folder,  // no data folder, or one that cannot be made
  refused,    // the browser refuses the page its storage
  emptied,    // the browser emptied the page's storage: the sessions kept before are lost
  transient,  // the browser refused to keep the page's storage for good: it may empty it
};

}  // namespace alir
