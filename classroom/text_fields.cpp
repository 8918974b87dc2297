/*
 * Reads and writes the small text files of a class. Text is split into trimmed key and value pairs
 * that remember their line numbers; whole files are read with a size bound and replaced in one
 * commit.
 */
#include "classroom/text_fields.h"

#include "classroom/class_text.h"
#include "lists/motlst_files.h"
#include "lists/motlst_records.h"

namespace alir {
// Gives a view into s, which is valid only as long as the text behind it.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::vector<TextField> text_fields(std::string_view text) {
  std::vector<TextField> fields;
  int number = 0;
  motlst::for_each_line(text, [&](std::string_view raw) {
    // Counted before blank and # lines are skipped, so numbers match what an editor shows.
    ++number;
    const std::string_view line = trimmed(raw);
    if (line.empty() || line.front() == '#') return;
    // Only the first colon splits: "nom : a : b" gives the key "nom" and the value "a : b".
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) {
      fields.push_back({number, "", std::string(line)});
      return;
    }
    fields.push_back(
        {number, std::string(trimmed(line.substr(0, colon))), std::string(trimmed(line.substr(colon + 1)))});
  });
  return fields;
}

std::optional<std::string> read_class_file(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  std::string bytes;
  // A true result from read_bounded means the read failed.
  if (motlst::read_bounded(file.string(), bytes)) return std::nullopt;
  return class_text(bytes);
}

std::optional<std::string> write_class_file(const std::filesystem::path& file, std::string_view bytes,
                                            Readers readers) {
  motlst::Replacement out(file.string(), "", true, readers);
  if (out.commit(bytes)) return std::nullopt;
  return out.error();
}

}  // namespace alir
