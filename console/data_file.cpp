#include "console/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "console/console.h"
#include "console/messages.h"

namespace alir {
namespace {

int pc_error_number(int err) {
  switch (err) {
    case ENOENT:
      return DataFile::kNotFound;
    case ENOTDIR:
      return DataFile::kNoFolder;
    case EMFILE:
    case ENFILE:
      return DataFile::kTooManyFiles;
    default:
      return DataFile::kDenied;  // permissions, a read-only disk
  }
}

}  // namespace

DataFile::Opened DataFile::open(Console& console, std::string name, Mode mode) {
  const std::string path = console.data_path(name);
  PlainFile opened;
  if (mode == Mode::read) {
    opened = open_plain_file(path, O_RDONLY);
  } else {
    opened = open_plain_file(path, O_RDWR);
    if (opened.error == ENOENT) {
      opened = open_plain_file(path, O_RDWR | O_CREAT | O_EXCL, 0644);
      if (opened.fd >= 0) console.log_event("file create " + name);
    }
    if (opened.error == EACCES || opened.error == EROFS || opened.error == EPERM) {
      opened = open_plain_file(path, O_RDONLY);
    }
  }
  if (opened.fd < 0) {
    const int error = opened.refused == PlainFile::Refused::no ? pc_error_number(opened.error) : kDenied;
    return Opened{nullptr, error, opened.refused};
  }
  console.log_event("file open " + name);
  return Opened{std::unique_ptr<DataFile>(new DataFile(console, std::move(name), opened.fd)), 0};
}

std::string_view DataFile::error_meaning(int error, Mode mode, PlainFile::Refused refused) {
  if (refused == PlainFile::Refused::folder) return tr("it is a folder, not a file");
  if (refused == PlainFile::Refused::special) return tr("it is not a plain file (a FIFO or a device)");
  switch (error) {
    case kNotFound:
      return mode == Mode::update ? tr("it can neither be found nor made") : tr("it is not in the current folder");
    case kNoFolder:
      return mode == Mode::update ? tr("the folder cannot be reached") : tr("the folder does not exist");
    case kTooManyFiles:
      return tr("too many files are open");
    case kDenied:
      return tr("access is denied");
    default:
      return tr("it cannot be read");
  }
}

DataFile::DataFile(Console& console, std::string name, int fd) : console_(&console), name_(std::move(name)), fd_(fd) {
  console_->register_file(this);
}

DataFile::~DataFile() { close(); }

std::size_t DataFile::size() const {
  struct stat st {};
  if (fd_ < 0 || ::fstat(fd_, &st) != 0) return 0;
  return static_cast<std::size_t>(st.st_size);
}

std::size_t DataFile::read_at(std::size_t offset, char* out, std::size_t n) const {
  std::size_t done = 0;
  while (fd_ >= 0 && done < n) {
    const ssize_t got = ::pread(fd_, out + done, n - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

void DataFile::close() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  console_->unregister_file(this);
  console_->log_event("file close " + name_);
}

}  // namespace alir
