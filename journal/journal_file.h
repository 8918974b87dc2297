// The journal's file, made ready before SQLite opens it.
#pragma once

#include <filesystem>

namespace alir {

// Makes the journal's folder and file when missing, for the user alone
// (0700 and 0600: SQLite gives the -wal and -shm files the main file's
// mode), narrows a journal and companions that others may read, and refuses
// anything at path but a plain file: SQLite would wait for ever on a FIFO.
// Throws JournalError.
void prepare_journal_file(const std::filesystem::path& path);

}  // namespace alir
