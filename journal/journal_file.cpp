#include "journal/journal_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "console/messages.h"
#include "console/plain_file.h"
#include "console/user_files.h"
#include "journal/journal.h"

namespace alir {
namespace {

// Gives the file its owner's mode; a file system that keeps no modes (FAT)
// refuses, and the journal works all the same.
void keep_private(int fd, bool made) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return;
  const unsigned old = st.st_mode & 07777;
  const unsigned mode = file_mode(Readers::owner, made ? std::nullopt : std::optional<unsigned>(old));
  if (mode != old) ::fchmod(fd, static_cast<mode_t>(mode));
}

}  // namespace

void prepare_journal_file(const std::filesystem::path& path) {
  if (path.has_parent_path()) {
    if (const std::error_code ec = make_private_folders(path.parent_path())) {
      throw JournalError(format(tr("%1: cannot make the folder: %2"), {path.parent_path().string(), ec.message()}),
                         JournalProblem::no_folder);
    }
  }
  PlainFile file = open_plain_file(path.string(), O_RDONLY | O_CREAT | O_EXCL, file_mode(Readers::owner, {}));
  const bool made = file.fd >= 0;
  if (file.error == EEXIST) file = open_plain_file(path.string(), O_RDONLY);
  // Any other failure to open is SQLite's to report.
  if (file.refused != PlainFile::Refused::no)
    throw JournalError(format(tr("%1: %2"), {path.string(), plain_file_failure(file)}));
  if (file.fd < 0) return;
  keep_private(file.fd, made);
  ::close(file.fd);
  // Left by a program that ended without closing the journal.
  for (const char* companion : {"-wal", "-shm"}) {
    const PlainFile left = open_plain_file(path.string() + companion, O_RDONLY);
    if (left.fd < 0) continue;
    keep_private(left.fd, false);
    ::close(left.fd);
  }
}

}  // namespace alir
