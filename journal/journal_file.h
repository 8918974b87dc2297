// The journal's file, made ready before SQLite opens it.
#pragma once

#include <filesystem>

namespace alir {

// Makes the journal's folder when missing, and refuses anything at path but
// a plain file: SQLite would wait for ever on a FIFO. Throws JournalError.
void prepare_journal_file(const std::filesystem::path& path);

}  // namespace alir
