#include "journal/journal_file.h"

#include <fcntl.h>
#include <unistd.h>

#include "console/plain_file.h"
#include "journal/journal.h"

namespace alir {

void prepare_journal_file(const std::filesystem::path& path) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  if (ec) throw JournalError(path.parent_path().string() + ": cannot make the folder: " + ec.message());
  // Any other failure to open is SQLite's to report.
  const PlainFile file = open_plain_file(path.string(), O_RDONLY);
  if (file.refused != PlainFile::Refused::no) throw JournalError(path.string() + ": " + plain_file_failure(file));
  if (file.fd >= 0) ::close(file.fd);
}

}  // namespace alir
