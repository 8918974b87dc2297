/*
 * Reads and extends a class's list of forgotten names, one dated line for each request. Reading
 * takes what follows the first semicolon and puts it through the player's name rule; adding loads
 * the old text, appends a line and replaces the file. A name added twice has two lines but comes
 * out once, as the names go into a set.
 */
#include "classroom/forgotten.h"

#include <fstream>
#include <sstream>

#include "console/user_files.h"
#include "journal/player_name.h"
#include "lists/motlst_files.h"

namespace alir {
namespace {

// A file that cannot be opened gives an empty text.
std::string file_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::set<std::string, std::less<>> forgotten_names(std::string_view text) {
  std::set<std::string, std::less<>> names;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    const std::size_t bar = line.find(';');
    if (bar == std::string_view::npos) continue;
    std::string_view name = line.substr(bar + 1);
    name.remove_prefix(std::min(name.find_first_not_of(" \t"), name.size()));
    // Drops the carriage return of a CRLF file too: " LEA\r" has become "LEA\r" and now "LEA". For
    // a blank name npos + 1 wraps to 0, giving an empty view.
    name = name.substr(0, name.find_last_not_of(" \t\r") + 1);
    if (auto player = player_name(name)) names.insert(std::move(*player));
  }
  return names;
}

std::set<std::string, std::less<>> forgotten_in(const std::filesystem::path& class_folder) {
  return forgotten_names(file_text(class_folder / kForgottenFile));
}

std::optional<std::string> forget_in_class_folder(const std::filesystem::path& class_folder, std::string_view player,
                                                  std::string_view today) {
  std::string text = file_text(class_folder / kForgottenFile);
  // Without this the new date would run on from a last line left unended.
  if (!text.empty() && !text.ends_with('\n')) text += '\n';
  text += std::string(today) + " ; " + std::string(player) + '\n';
  motlst::Replacement file((class_folder / kForgottenFile).string(), "", true, Readers::usual);
  if (!file.commit(text)) return file.error();
  return std::nullopt;
}

}  // namespace alir
