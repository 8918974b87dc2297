#include "tools/motlst_records.h"

#include <map>
#include <optional>

#include "console/cp437.h"

namespace alir::motlst {
namespace {

// Capital letters for the accented letters a French list may hold.
std::string fold_letter(char32_t ch) {
  static const std::map<char32_t, std::string> folds{
      {U'à', "A"}, {U'â', "A"}, {U'ä', "A"},  {U'á', "A"},  {U'À', "A"},  {U'Â', "A"}, {U'Ä', "A"}, {U'Á', "A"},
      {U'ç', "C"}, {U'Ç', "C"}, {U'é', "E"},  {U'è', "E"},  {U'ê', "E"},  {U'ë', "E"}, {U'É', "E"}, {U'È', "E"},
      {U'Ê', "E"}, {U'Ë', "E"}, {U'î', "I"},  {U'ï', "I"},  {U'í', "I"},  {U'Î', "I"}, {U'Ï', "I"}, {U'Í', "I"},
      {U'ô', "O"}, {U'ö', "O"}, {U'ó', "O"},  {U'Ô', "O"},  {U'Ö', "O"},  {U'Ó', "O"}, {U'ù', "U"}, {U'û', "U"},
      {U'ü', "U"}, {U'ú', "U"}, {U'Ù', "U"},  {U'Û', "U"},  {U'Ü', "U"},  {U'Ú', "U"}, {U'ÿ', "Y"}, {U'Ÿ', "Y"},
      {U'ñ', "N"}, {U'Ñ', "N"}, {U'œ', "OE"}, {U'Œ', "OE"}, {U'æ', "AE"}, {U'Æ', "AE"}};
  if (ch >= 'a' && ch <= 'z') return std::string(1, static_cast<char>(ch - 'a' + 'A'));
  if (ch >= 'A' && ch <= 'Z') return std::string(1, static_cast<char>(ch));
  if (auto it = folds.find(ch); it != folds.end()) return it->second;
  return {};
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Why a character cannot be part of a word.
std::string not_a_letter(std::string_view line, char32_t ch) {
  const std::string quoted = "\"" + std::string(line) + "\": ";
  if (ch == ' ') return quoted + "a blank inside the word (one word a line)";
  if (ch == 0xFFFD) return quoted + "not UTF-8 text (save the list as UTF-8)";
  if (ch < 32) return quoted + "a control character (code " + std::to_string(ch) + ")";
  return quoted + "\"" + utf8_encode(ch) + "\" is not a letter";
}

}  // namespace

Built build_records(std::string_view text) {
  Built built;
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";  // put first by some editors
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  int line_number = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view raw = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++line_number;
    const std::string_view line = trim(raw);
    if (line.empty()) {
      built.errors.push_back({line_number, "empty line"});
      continue;
    }
    std::string word;
    std::optional<std::string> error;
    for (char32_t ch : utf8_decode(line)) {
      const std::string letters = fold_letter(ch);
      if (letters.empty()) {
        error = not_a_letter(line, ch);
        break;
      }
      word += letters;
    }
    if (!error && word.size() > kRecordSize) {
      error = "\"" + std::string(line) + "\" has " + std::to_string(word.size()) + " letters, more than 10";
    }
    if (error) {
      built.errors.push_back({line_number, *error});
      continue;
    }
    word.resize(kRecordSize, ' ');
    built.bytes += word;
    ++built.words;
  }
  return built;
}

std::vector<RecordProblem> check_records(std::string_view bytes) {
  std::vector<RecordProblem> problems;
  const std::size_t whole = bytes.size() / kRecordSize;
  for (std::size_t r = 0; r < whole; ++r) {
    const std::string_view rec = bytes.substr(r * kRecordSize, kRecordSize);
    const auto last = rec.find_last_not_of(' ');
    if (last == std::string_view::npos) {
      problems.push_back({r, "empty record"});
      continue;
    }
    for (std::size_t i = 0; i <= last; ++i) {
      const char c = rec[i];
      if (c == ' ') {
        problems.push_back({r, "blank inside the word"});
        break;
      }
      if (c < 'A' || c > 'Z') {
        problems.push_back({r, "character other than a capital letter"});
        break;
      }
    }
  }
  if (bytes.size() % kRecordSize != 0) {
    problems.push_back({whole, "short last record (" + std::to_string(bytes.size() % kRecordSize) + " bytes)"});
  }
  if (whole < kRecordsNeeded) {
    problems.push_back({kWholeFile, "only " + std::to_string(whole) +
                                        " records: the games draw from the first 300 and stop on a missing one"});
  }
  return problems;
}

std::string check_report(std::string_view name, const std::vector<RecordProblem>& problems) {
  std::string out;
  for (const auto& p : problems) {
    out += std::string(name) + ": ";
    if (p.record != kWholeFile) out += "record " + std::to_string(p.record + 1) + ": ";
    out += p.message + "\n";
  }
  return out;
}

std::string record_text(std::string_view bytes, std::size_t record) {
  std::string_view text = bytes.substr(record * kRecordSize, kRecordSize);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  std::string shown;
  for (char c : text) shown += utf8_encode(cp437_to_unicode(static_cast<std::uint8_t>(c)));
  return shown;
}

}  // namespace alir::motlst
