// A class folder as a device reads it: who the class is, its roster, its
// words and sentences, and what is wrong with its files. A file with a bad
// line (or gone) gives way to its last good version, which the device keeps
// in its own data folder, one folder a class: a teacher's typo never takes
// the week's list away from the children.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "classroom/class_identity.h"
#include "classroom/pupil.h"

namespace alir {

inline constexpr std::string_view kClassFile = "classe.txt";
inline constexpr std::string_view kRosterFile = "eleves.txt";
inline constexpr std::string_view kWordsFile = "mots.txt";
inline constexpr std::string_view kSentencesFile = "phrases.txt";

struct ClassProblem {
  std::string file;  // "eleves.txt"
  int line;          // from 1; 0 for the whole file
  std::string message;
  bool operator==(const ClassProblem&) const = default;
};

// classe.txt.
struct ClassFile {
  std::optional<ClassIdentity> identity;  // none unless both nom and id are good
  std::optional<std::string> closed;      // "fermee : YYYY-MM-DD": the class was closed that day
  std::vector<ClassProblem> problems;
};
ClassFile parse_class_file(std::string_view text);
std::string class_file_text(const ClassIdentity& identity, const std::optional<std::string>& closed = {});

struct ClassFolder {
  std::filesystem::path folder;
  bool reachable = false;                 // classe.txt could be read; else what the device kept is in use
  std::optional<ClassIdentity> identity;  // none: not a class folder this device can read
  std::optional<std::string> closed;
  std::vector<Pupil> pupils;
  std::size_t words = 0;      // the distinct words of the class's list, 0 when it has none
  std::size_t sentences = 0;  // the sentences of the class's list, 0 when it has none
  // Where MOTLST and PHRASES of the class stand for the games (in the
  // device's data folder), when it has them.
  std::optional<std::filesystem::path> lists;
  std::vector<ClassProblem> problems;
  std::vector<std::string> last_good;  // the files whose last good version is in use
};

// The device's copies of a class's files: data_folder/classes/<id>.
std::filesystem::path kept_class_folder(const std::filesystem::path& data_folder, std::string_view class_id);

// Reads folder, keeping each good file's copy under data_folder (none: no
// copies, and no lists for the games). known_id: the class this device
// knows the folder as, whose copies stand in for a bad classe.txt.
ClassFolder read_class_folder(const std::filesystem::path& folder,
                              const std::optional<std::filesystem::path>& data_folder, std::string_view known_id = {});

}  // namespace alir
