#include "app/key_recording.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "console/output_file.h"

namespace alir {
namespace {

constexpr VirtualMs kWriteEveryMs = 1000;

}  // namespace

std::unique_ptr<KeyRecordingFile> KeyRecordingFile::open(const std::string& path, std::string& reason) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) {
    reason = std::strerror(errno);
    return nullptr;
  }
  return std::unique_ptr<KeyRecordingFile>(new KeyRecordingFile(fd));
}

KeyRecordingFile::~KeyRecordingFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool KeyRecordingFile::fail() {
  if (reason_.empty()) reason_ = std::strerror(errno);
  return false;
}

bool KeyRecordingFile::write(const std::string& text) {
  if (fd_ < 0 || !reason_.empty()) return false;
  if (!started_) {
    // Only now is the earlier recording given up; a pipe or a device has
    // nothing to empty.
    struct stat st {};
    if (::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode) && ::ftruncate(fd_, 0) != 0) return fail();
    started_ = true;
  }
  if (const int error = write_all(fd_, text); error != 0) {
    errno = error;
    return fail();
  }
  return true;
}

bool KeyRecordingFile::close() {
  if (fd_ < 0) return reason_.empty();
  const int result = ::close(fd_);
  fd_ = -1;
  if (result != 0) return fail();
  return reason_.empty();
}

KeyRecording::KeyRecording(KeyRecordingFile& file, const Session& session, ProgramBuild program,
                           std::function<void(const std::string&)> on_failure)
    : file_(file),
      session_(session),
      program_(std::move(program)),
      on_failure_(std::move(on_failure)),
      writer_(session.start_time_of_day()) {}

void KeyRecording::start() {
  if (!file_.started() && !failed_) put(writer_.header(run_origin(session_, program_)));
}

void KeyRecording::reached(VirtualMs t) {
  if (file_.started() && t - writer_.written_to() >= kWriteEveryMs) put(writer_.time_to(t));
}

void KeyRecording::record(VirtualMs at, KeyStroke key) {
  start();
  put(writer_.key(at, key));
}

bool KeyRecording::finish(VirtualMs t) {
  start();
  put(writer_.end(t));
  if (!file_.close() && !failed_) {
    failed_ = true;
    on_failure_(file_.reason());
  }
  return !failed_;
}

void KeyRecording::put(const std::string& text) {
  if (failed_ || file_.write(text)) return;
  failed_ = true;
  on_failure_(file_.reason());
}

}  // namespace alir
