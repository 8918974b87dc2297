// Files the programs write (event logs, screens, pictures, recordings), with
// every failure kept: the first refusal of the system and its reason are
// what closing the file reports, so that no failure passes for success.
#pragma once

#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace alir {

// Writes all of data to fd; gives 0, or the errno of the failure.
int write_all(int fd, std::string_view data);

class OutputFile {
 public:
  enum class Create {
    replace,  // made or emptied
    fresh,    // made new; refused when the file exists, so nothing is overwritten
  };
  // Gives null and the reason when the file cannot be made.
  static std::unique_ptr<OutputFile> open(const std::string& path, std::string& reason, Create how = Create::replace);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  std::ostream& stream() { return stream_; }
  // Writes what is left and closes; false, with the reason of the first
  // failure, when some of the file could not be written.
  bool close(std::string& reason);

 private:
  class Buffer : public std::streambuf {
   public:
    explicit Buffer(int fd) : fd_(fd) { setp(data_, data_ + sizeof data_); }
    int fd() const { return fd_; }
    int error() const { return error_; }
    int sync() override;
    int_type overflow(int_type ch) override;
    void drop_fd() { fd_ = -1; }

   private:
    int fd_;
    int error_ = 0;
    char data_[1 << 16];
  };

  explicit OutputFile(int fd) : buffer_(fd), stream_(&buffer_) {}
  Buffer buffer_;
  std::ostream stream_;
};

// Writes bytes as the whole of path; gives the reason it could not, or an
// empty string. A fresh file that could not be written whole is removed.
std::string write_whole_file(const std::string& path, std::string_view bytes,
                             OutputFile::Create how = OutputFile::Create::replace);

}  // namespace alir
