// A class folder in a temporary folder, for the tests of its files.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "classroom/class_session.h"

namespace alir::testing {

// Gives the tests a folder on disk that lasts as long as its owner, byte-exact reads and writes,
// and ready-made sessions with predictable ids. A test holds a TemporaryFolder, fills it with
// write_file, often from sessions made by played(), and looks at the outcome with read_file.
class TemporaryFolder {
 public:
  // mkdtemp replaces the X's in place, so it needs a writable string; path_ is set only once the
  // folder exists.
  TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "alir-class-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  // Owner rights are given back first, as a test may have taken them away and the removal would
  // then fail. The error code keeps the destructor from throwing.
  ~TemporaryFolder() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
  }
  // A copy would remove the same folder a second time, while the other owner may still be using
  // it.
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Binary, so that line ends reach the disk as given. The stream is a temporary, closed by the end
// of the statement, so the file can be read at once.
inline void write_file(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Parentheses, not braces: this is 32 times the letter c, where braces would make a string of two
// characters.
inline const std::string kClassId(32, 'c');

// A session of the class; its id made from n.
inline ClassSession played(int n, std::string player, std::string started = "2026-01-05 10:00:00") {
  // Padded with zeros on the left to 32 characters: 7 becomes 31 zeros and a 7.
  std::string id = std::to_string(n);
  id.insert(0, 32 - id.size(), '0');
  return {id, kClassId, "PC",
          JournalEntry{std::move(player), "word_grid", started, started, 1, 3, 4, 2, SessionEnd::normal, std::nullopt}};
}

}  // namespace alir::testing
