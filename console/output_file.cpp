#include "console/output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace alir {

int write_all(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

int OutputFile::Buffer::sync() {
  const std::string_view pending(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  setp(data_, data_ + sizeof data_);
  if (error_ == 0 && fd_ >= 0) error_ = write_all(fd_, pending);
  return error_ == 0 ? 0 : -1;
}

OutputFile::Buffer::int_type OutputFile::Buffer::overflow(int_type ch) {
  if (sync() != 0) return traits_type::eof();
  if (!traits_type::eq_int_type(ch, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
  }
  return traits_type::not_eof(ch);
}

std::unique_ptr<OutputFile> OutputFile::open(const std::string& path, std::string& reason, Create how) {
  const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (how == Create::fresh ? O_EXCL : O_TRUNC);
  const int fd = ::open(path.c_str(), flags, 0666);
  if (fd < 0) {
    reason = std::strerror(errno);
    return nullptr;
  }
  return std::unique_ptr<OutputFile>(new OutputFile(fd));
}

OutputFile::~OutputFile() {
  if (buffer_.fd() >= 0) ::close(buffer_.fd());
}

bool OutputFile::close(std::string& reason) {
  stream_.flush();
  int error = buffer_.error();
  if (buffer_.fd() >= 0) {
    if (::close(buffer_.fd()) != 0 && error == 0) error = errno;
    buffer_.drop_fd();
  }
  if (error != 0) reason = std::strerror(error);
  return error == 0;
}

std::string write_whole_file(const std::string& path, std::string_view bytes, OutputFile::Create how) {
  std::string reason;
  auto file = OutputFile::open(path, reason, how);
  if (!file) return reason;
  file->stream().write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (file->close(reason)) return {};
  if (how == OutputFile::Create::fresh) ::unlink(path.c_str());
  return reason;
}

}  // namespace alir
