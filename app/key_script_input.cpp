#include "app/key_script_input.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "console/plain_file.h"

namespace alir {

std::unique_ptr<KeyScriptInput> KeyScriptInput::open(const std::string& path, std::string& reason) {
  if (path == "-") return std::unique_ptr<KeyScriptInput>(new KeyScriptInput(STDIN_FILENO, false));
  const PlainFile file = open_plain_file(path, O_RDONLY);
  if (file.fd < 0) {
    reason = plain_file_failure(file);
    return nullptr;
  }
  return std::unique_ptr<KeyScriptInput>(new KeyScriptInput(file.fd, true));
}

KeyScriptInput::~KeyScriptInput() {
  if (owned_) ::close(fd_);
}

std::string KeyScriptInput::error() const { return error_ == 0 ? std::string() : std::strerror(error_); }

KeyScriptInput::int_type KeyScriptInput::underflow() {
  if (error_ != 0) return traits_type::eof();
  for (;;) {
    const ssize_t n = ::read(fd_, data_, sizeof data_);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error_ = errno;
    if (n <= 0) return traits_type::eof();
    setg(data_, data_, data_ + n);
    return traits_type::to_int_type(data_[0]);
  }
}

}  // namespace alir
