// The files the programs read as data by name (word lists, sentence lists,
// key scripts, the journal) are opened so that they cannot block: a FIFO or
// a device given there would hold the program for ever in open() or read().
// Anything but a plain file is refused.
#pragma once

#include <string>

namespace alir {

struct PlainFile {
  enum class Refused {
    no,
    folder,
    special,  // a FIFO, a device
  };
  int fd = -1;    // open, its reads blocking as usual; -1 when it could not be opened or was refused
  int error = 0;  // the system's errno when it could not be opened
  Refused refused = Refused::no;
};

// Opens path with flags (O_RDONLY or O_RDWR, with O_CREAT and O_EXCL as
// needed; O_NONBLOCK and O_CLOEXEC are added) and mode for a file it makes.
PlainFile open_plain_file(const std::string& path, int flags, unsigned mode = 0);

// Why it was not opened, in a few words: what it is when it was refused, or
// the system's reason.
std::string plain_file_failure(const PlainFile& file);

}  // namespace alir
