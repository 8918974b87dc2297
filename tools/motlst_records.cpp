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
LineError not_a_letter(int line_number, std::string_view line, char32_t ch) {
  LineError e{line_number, "\"" + std::string(line) + "\": ", LineProblem::not_a_letter, std::string(line), {}, 0};
  if (ch == ' ') {
    e.problem = LineProblem::blank_inside;
    e.message += "a blank inside the word (one word a line)";
  } else if (ch == 0xFFFD) {
    e.problem = LineProblem::not_utf8;
    e.message += "not UTF-8 text (save the list as UTF-8)";
  } else if (ch < 32) {
    e.problem = LineProblem::control_character;
    e.character = std::to_string(ch);
    e.message += "a control character (code " + e.character + ")";
  } else {
    e.character = utf8_encode(ch);
    e.message += "\"" + e.character + "\" is not a letter";
  }
  return e;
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
      built.errors.push_back({line_number, "empty line", LineProblem::empty_line, {}, {}, 0});
      continue;
    }
    std::string word;
    std::optional<LineError> error;
    for (char32_t ch : utf8_decode(line)) {
      const std::string letters = fold_letter(ch);
      if (letters.empty()) {
        error = not_a_letter(line_number, line, ch);
        break;
      }
      word += letters;
    }
    if (!error && word.size() > kRecordSize) {
      error = LineError{line_number,
                        "\"" + std::string(line) + "\" has " + std::to_string(word.size()) + " letters, more than 10",
                        LineProblem::too_long,
                        std::string(line),
                        {},
                        word.size()};
    }
    if (error) {
      built.errors.push_back(*error);
      continue;
    }
    word.resize(kRecordSize, ' ');
    built.bytes += word;
    ++built.words;
  }
  return built;
}

std::string fill_records(std::string_view records) {
  std::string filled(records);
  for (std::size_t at = 0; !records.empty() && filled.size() < kRecordsNeeded * kRecordSize; at += kRecordSize) {
    filled += records.substr(at % records.size(), kRecordSize);
  }
  return filled;
}

std::vector<RecordProblem> check_records(std::string_view bytes) {
  std::vector<RecordProblem> problems;
  const std::size_t whole = bytes.size() / kRecordSize;
  for (std::size_t r = 0; r < whole; ++r) {
    const std::string_view rec = bytes.substr(r * kRecordSize, kRecordSize);
    const auto last = rec.find_last_not_of(' ');
    if (last == std::string_view::npos) {
      problems.push_back({r, "empty record", RecordIssue::empty_record, 0});
      continue;
    }
    for (std::size_t i = 0; i <= last; ++i) {
      const char c = rec[i];
      if (c == ' ') {
        problems.push_back({r, "blank inside the word", RecordIssue::blank_inside, 0});
        break;
      }
      if (c < 'A' || c > 'Z') {
        problems.push_back({r, "character other than a capital letter", RecordIssue::not_a_capital, 0});
        break;
      }
    }
  }
  if (bytes.size() % kRecordSize != 0) {
    const std::size_t rest = bytes.size() % kRecordSize;
    problems.push_back(
        {whole, "short last record (" + std::to_string(rest) + " bytes)", RecordIssue::short_last_record, rest});
  }
  if (whole < kRecordsNeeded) {
    problems.push_back(
        {kWholeFile,
         "only " + std::to_string(whole) + " records: the games draw from the first 300 and stop on a missing one",
         RecordIssue::too_few_records, whole});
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
