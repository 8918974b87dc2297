// The key script of --replay, read a chunk at a time as it plays: a plain
// file (console/plain_file.h), or standard input for "-". A read that fails
// ends the script there, and error() says why.
#pragma once

#include <istream>
#include <memory>
#include <streambuf>
#include <string>

namespace alir {

class KeyScriptInput final : public std::streambuf {
 public:
  // Gives null, and why in reason, when the file cannot be opened.
  static std::unique_ptr<KeyScriptInput> open(const std::string& path, std::string& reason);
  ~KeyScriptInput() override;
  KeyScriptInput(const KeyScriptInput&) = delete;
  KeyScriptInput& operator=(const KeyScriptInput&) = delete;

  std::istream& stream() { return stream_; }
  // Why a read failed; empty when none did.
  std::string error() const;

 protected:
  int_type underflow() override;

 private:
  KeyScriptInput(int fd, bool owned) : fd_(fd), owned_(owned) {}

  int fd_;
  bool owned_;  // standard input stays open
  int error_ = 0;
  char data_[1 << 16];
  std::istream stream_{this};
};

}  // namespace alir
