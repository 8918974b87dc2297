#include "app/standard_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <streambuf>
#include <string_view>

#include "console/exit_status.h"
#include "console/messages.h"
#include "console/output_file.h"

namespace alir {
namespace {

class DescriptorBuffer final : public std::streambuf {
 public:
  explicit DescriptorBuffer(int fd) : fd_(fd) { setp(data_, data_ + sizeof data_); }
  int error() const { return error_; }
  // The failure has been said.
  bool said = false;

 protected:
  int sync() override {
    const std::string_view pending(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    setp(data_, data_ + sizeof data_);
    if (error_ == 0) error_ = write_all(fd_, pending);
    return error_ == 0 ? 0 : -1;
  }
  int_type overflow(int_type ch) override {
    if (sync() != 0) return traits_type::eof();
    if (!traits_type::eq_int_type(ch, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(ch);
      pbump(1);
    }
    return traits_type::not_eof(ch);
  }

 private:
  int fd_;
  int error_ = 0;
  char data_[1 << 16];
};

DescriptorBuffer* output = nullptr;  // std::cout's while with_checked_output runs

// Closes a copy of fd: the system reports there what it could not write
// later (a file on NFS), and the descriptor stays open for what the runtime
// writes at exit. Gives 0, or the errno of the failure.
int close_copy(int fd) {
  const int copy = ::dup(fd);
  if (copy < 0) return 0;  // not open, so any write has failed already; or no descriptor left to check with
  return ::close(copy) == 0 ? 0 : errno;
}

void say_lost(const std::string& name, int error) {
  std::cerr << format(tr("%1: cannot write %2: %3"), {name, tr("standard output"), std::strerror(error)}) << "\n";
}

}  // namespace

bool standard_output_written(const std::string& name) {
  std::cout.flush();
  if (!output || output->error() == 0) return true;
  if (!output->said) say_lost(name, output->error());
  output->said = true;
  return false;
}

int with_checked_output(const std::string& name, const std::function<int()>& body, ResultStreams streams) {
  DescriptorBuffer buffer(STDOUT_FILENO);
  std::streambuf* const before = std::cout.rdbuf(&buffer);
  output = &buffer;
  const int status = body();
  bool written = standard_output_written(name);
  if (const int error = written ? close_copy(STDOUT_FILENO) : 0; error != 0) {
    say_lost(name, error);
    written = false;
  }
  output = nullptr;
  std::cout.rdbuf(before);
  if (streams == ResultStreams::output_and_errors && (!std::cerr.flush() || close_copy(STDERR_FILENO) != 0))
    written = false;
  return written ? status : kExitFileError;
}

}  // namespace alir
