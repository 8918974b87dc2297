// A data file of the current folder (the word list), opened through the
// console so that its opening and closing are logged and end_program closes it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "console/plain_file.h"

namespace alir {

class Console;

class DataFile {
 public:
  enum class Mode {
    read,
    // Read and write, made empty when missing; opened for reading only when
    // writing is refused (the file is never written).
    update,
  };

  // The PC system's error numbers a failed open gives; programs stop with
  // them as their exit codes.
  static constexpr int kNotFound = 2;
  static constexpr int kNoFolder = 3;
  static constexpr int kTooManyFiles = 4;
  static constexpr int kDenied = 5;

  struct Opened;
  // Opens name in the console's data folder (the current folder unless the
  // program runs its games elsewhere); on failure gives one of the error
  // numbers above.
  static Opened open(Console& console, std::string name, Mode mode);
  // What an error number of open means, in a few words for a message; in
  // update mode a missing file could not be made either; refused: the name
  // is not a plain file's (Opened::refused).
  static std::string_view error_meaning(int error, Mode mode, PlainFile::Refused refused = PlainFile::Refused::no);

  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;
  ~DataFile();

  std::size_t size() const;
  // Reads up to n bytes at offset; gives how many were read.
  std::size_t read_at(std::size_t offset, char* out, std::size_t n) const;
  void close();
  bool is_open() const { return fd_ >= 0; }

 private:
  DataFile(Console& console, std::string name, int fd);
  Console* console_ = nullptr;
  std::string name_;
  int fd_ = -1;
};

struct DataFile::Opened {
  std::unique_ptr<DataFile> file;  // null on failure
  int error = 0;
  // The name is a folder's, a FIFO's or a device's (error 5), so that
  // messages can say so.
  PlainFile::Refused refused = PlainFile::Refused::no;
};

}  // namespace alir
