// The files motlst reads and writes: lists read with a bound on their size
// and one line held at a time, and lists replaced safely (a temporary of our
// own beside the old file, put in its place only once written whole).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "console/user_files.h"

namespace alir::motlst {

// A word list the games can use is a few kB (letter_pair reads 4000
// characters of it); a text list of them is a few times that. Anything
// larger than this is not a list.
inline constexpr std::size_t kMaxListBytes = 1024 * 1024;
// What is kept of one line: enough to judge a word and quote it.
inline constexpr std::size_t kKeptLine = 256;

// Reads the text file at path a line at a time: on_line gets at most
// kKeptLine bytes of each line (its end of line removed) and the line's
// whole length. Gives the reason it stopped early, or nothing.
std::optional<std::string> read_lines(const std::string& path,
                                      const std::function<void(std::string_view line, std::size_t length)>& on_line);

// Reads the whole file at path into bytes, up to kMaxListBytes; gives the
// reason it could not, or nothing.
std::optional<std::string> read_bounded(const std::string& path, std::string& bytes);

// A new file that takes the place of path once it is written whole.
class Replacement {
 public:
  // Refuses a path that names the file at input (the same file by device
  // and number), and a read-only file unless force; then opens a fresh
  // temporary in path's folder. error() says why when it could not.
  // readers: who may read the file written (file_mode).
  Replacement(std::string path, const std::string& input, bool force, Readers readers);
  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;
  // Removes the temporary unless commit has put it in place.
  ~Replacement();

  const std::optional<std::string>& error() const { return error_; }
  // Adds bytes to the temporary; false, and error() the reason, when it
  // could not (or could not be opened).
  bool write(std::string_view bytes);
  // Syncs what was written to disk and renames the temporary over path,
  // with the permission bits file_mode gives when the file system keeps them.
  // Gives false, and error() the reason, when it could not.
  bool commit();
  // The whole file at once: write, then commit.
  bool commit(std::string_view bytes) { return write(bytes) && commit(); }

 private:
  void fail(int err);
  std::string path_;
  std::string temporary_;
  int fd_ = -1;
  unsigned mode_ = 0;
  std::optional<std::string> error_;
};

}  // namespace alir::motlst
