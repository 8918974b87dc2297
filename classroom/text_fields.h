// The files of "key : value" lines that a teacher may open and read:
// classe.txt, appareil.txt. Blank lines and lines starting with # are left
// out.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/user_files.h"

namespace alir {

struct TextField {
  int line;           // from 1
  std::string key;    // "" for a line without " : "
  std::string value;  // the line itself when key is ""
};

// text: as class_text gives it.
std::vector<TextField> text_fields(std::string_view text);

// text without the blanks and tabs around it.
std::string_view trimmed(std::string_view text);

// The file's text through class_text, or nothing when it cannot be read
// (missing, a folder, unreadable, or larger than any class file).
std::optional<std::string> read_class_file(const std::filesystem::path& file);

// Writes bytes in place of file, whole or not at all (a temporary beside
// it, synced and renamed), for readers; the reason when it could not. The
// class folder's files are Readers::usual (the rights the school gave
// them), the device's own Readers::owner.
std::optional<std::string> write_class_file(const std::filesystem::path& file, std::string_view bytes, Readers readers);

}  // namespace alir
