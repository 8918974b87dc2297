#include "lists/motlst_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>

#include "console/messages.h"
#include "console/plain_file.h"

namespace alir::motlst {
namespace {

std::string reason(int err) { return std::strerror(err); }

std::string cannot_read(const std::string& path, const std::string& why) {
  return format(tr("cannot read %1: %2"), {path, why});
}

// The file descriptor of a file opened for reading, or the reason it is not
// one that can be read.
struct Input {
  int fd = -1;
  std::optional<std::string> error;
  ~Input() {
    if (fd >= 0) ::close(fd);
  }
};

void open_input(const std::string& path, Input& in) {
  const PlainFile file = open_plain_file(path, O_RDONLY);
  in.fd = file.fd;
  if (in.fd < 0) in.error = cannot_read(path, plain_file_failure(file));
}

std::string too_large(const std::string& path) {
  return format(tr("cannot read %1: larger than %2 kB, too large for a word list"),
                {path, std::to_string(kMaxListBytes / 1024)});
}

// The temporary being written, for the signal handler to remove: a fixed
// buffer, as a handler may only call async-signal-safe functions.
char pending[4096];

extern "C" void remove_pending_and_die(int sig) {
  if (pending[0] != '\0') ::unlink(pending);
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

constexpr int kEndSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Blocks the signals that end the program while the temporary's name changes.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : kEndSignals) sigaddset(&set, sig);
    sigprocmask(SIG_BLOCK, &set, &old_);
  }
  ~SignalsHeld() { sigprocmask(SIG_SETMASK, &old_, nullptr); }

 private:
  sigset_t old_;
};

void set_pending(const std::string& path) {
  const std::size_t n = std::min(path.size(), sizeof pending - 1);
  std::memcpy(pending, path.data(), n);
  pending[n] = '\0';
}

// A signal ignored when the program started (nohup) stays ignored.
void remove_on_signals() {
  struct sigaction action {};
  action.sa_handler = remove_pending_and_die;
  sigemptyset(&action.sa_mask);
  for (int sig : kEndSignals) {
    struct sigaction before {};
    if (sigaction(sig, nullptr, &before) == 0 && before.sa_handler != SIG_IGN) sigaction(sig, &action, nullptr);
  }
}

std::filesystem::path folder_of(const std::string& path) {
  const std::filesystem::path p(path);
  return p.has_parent_path() ? p.parent_path() : std::filesystem::path(".");
}

}  // namespace

std::optional<std::string> read_lines(const std::string& path,
                                      const std::function<void(std::string_view, std::size_t)>& on_line) {
  Input in;
  open_input(path, in);
  if (in.error) return in.error;
  std::string line;  // the kept start of the line being read
  std::size_t length = 0;
  std::size_t total = 0;
  bool open_line = false;
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(in.fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return cannot_read(path, reason(errno));
    if (n == 0) break;
    total += static_cast<std::size_t>(n);
    if (total > kMaxListBytes) return too_large(path);
    for (std::string_view rest(chunk, static_cast<std::size_t>(n)); !rest.empty();) {
      const auto end = rest.find('\n');
      const std::string_view piece = rest.substr(0, end);
      if (line.size() < kKeptLine) line += piece.substr(0, kKeptLine - line.size());
      length += piece.size();
      open_line = true;
      if (end == std::string_view::npos) break;
      on_line(line, length);
      line.clear();
      length = 0;
      open_line = false;
      rest.remove_prefix(end + 1);
    }
  }
  if (open_line) on_line(line, length);
  return std::nullopt;
}

std::optional<std::string> read_bounded(const std::string& path, std::string& bytes) {
  Input in;
  open_input(path, in);
  if (in.error) return in.error;
  bytes.clear();
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(in.fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return cannot_read(path, reason(errno));
    if (n == 0) return std::nullopt;
    if (bytes.size() + static_cast<std::size_t>(n) > kMaxListBytes) return too_large(path);
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
}

Replacement::Replacement(std::string path, const std::string& input, bool force, Readers readers)
    : path_(std::move(path)) {
  // A link given as the list to write names the file to replace.
  std::error_code ec;
  if (std::filesystem::is_symlink(path_, ec)) {
    if (const auto target = std::filesystem::canonical(path_, ec); !ec) path_ = target.string();
  }
  struct stat out {};
  const bool exists = ::stat(path_.c_str(), &out) == 0;
  struct stat in {};
  if (exists && ::stat(input.c_str(), &in) == 0 && in.st_dev == out.st_dev && in.st_ino == out.st_ino) {
    error_ = format(tr("%1 and %2 are the same file: writing it would lose the list; give another name to write to"),
                    {path_, input});
    return;
  }
  if (exists && !S_ISREG(out.st_mode)) {
    error_ = format(tr("%1 is not a plain file (a folder or a device): it is left as it is"), {path_});
    return;
  }
  if (exists && (out.st_mode & 0222) == 0 && !force) {
    error_ = format(tr("%1 is read-only: it is left as it is (--force replaces it, and keeps it read-only)"), {path_});
    return;
  }
  mode_ = file_mode(readers, exists ? std::optional<unsigned>(out.st_mode & 07777) : std::nullopt);
  std::string name = (folder_of(path_) / ("." + std::filesystem::path(path_).filename().string() + ".XXXXXX")).string();
  remove_on_signals();
  const SignalsHeld held;
  // mkstemp creates the file with O_EXCL: a link planted at that name is
  // never followed.
  fd_ = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd_ < 0) {
    fail(errno);
    return;
  }
  temporary_ = name;
  set_pending(temporary_);
}

Replacement::~Replacement() {
  if (fd_ >= 0) ::close(fd_);
  if (!temporary_.empty()) {
    const SignalsHeld held;
    ::unlink(temporary_.c_str());
    pending[0] = '\0';
  }
}

void Replacement::fail(int err) { error_ = format(tr("cannot write %1: %2"), {path_, reason(err)}); }

bool Replacement::write(std::string_view bytes) {
  if (error_) return false;
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      fail(errno);
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool Replacement::commit() {
  if (error_) return false;
  // A file system that keeps no modes (a FAT key) may refuse the 0600 of a
  // file for the user alone: the file keeps the rights it gives.
  ::fchmod(fd_, static_cast<mode_t>(mode_));
  if (::fsync(fd_) != 0) {
    fail(errno);
    return false;
  }
  const int closed = ::close(fd_);
  fd_ = -1;
  if (closed != 0) {
    fail(errno);
    return false;
  }
  const SignalsHeld held;
  if (::rename(temporary_.c_str(), path_.c_str()) != 0) {
    fail(errno);
    return false;
  }
  temporary_.clear();
  pending[0] = '\0';
  // The new name lasts once the folder is on disk too.
  if (const int dir = ::open(folder_of(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace alir::motlst
