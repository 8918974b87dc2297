#include "console/plain_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "console/messages.h"

namespace alir {
namespace {

// Takes O_NONBLOCK off again, so that reads of the plain file wait as usual.
bool blocking(int fd) {
  const int flags = ::fcntl(fd, F_GETFL);
  return flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

}  // namespace

PlainFile open_plain_file(const std::string& path, int flags, unsigned mode) {
  PlainFile file;
  // O_NONBLOCK: the open of a FIFO returns at once instead of waiting for a
  // writer.
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, static_cast<mode_t>(mode));
  if (fd < 0) {
    file.error = errno;
    if (errno == EISDIR) file.refused = PlainFile::Refused::folder;  // a folder opened for writing
    return file;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || (S_ISREG(st.st_mode) && !blocking(fd))) {
    file.error = errno;
  } else if (S_ISREG(st.st_mode)) {
    file.fd = fd;
    return file;
  } else {
    file.refused = S_ISDIR(st.st_mode) ? PlainFile::Refused::folder : PlainFile::Refused::special;
  }
  ::close(fd);
  return file;
}

std::string plain_file_failure(const PlainFile& file) {
  switch (file.refused) {
    case PlainFile::Refused::folder:
      return tr("it is a folder");
    case PlainFile::Refused::special:
      return tr("it is not a plain file (a FIFO or a device)");
    case PlainFile::Refused::no:
      break;
  }
  return std::strerror(file.error);
}

}  // namespace alir
