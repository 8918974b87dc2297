#include "lists/motlst_records.h"

#include <map>
#include <set>

#include "console/cp437.h"
#include "console/messages.h"

namespace alir::motlst {
namespace {

// Capital letters for the letters of a French list, accents removed.
std::string fold_letter(char32_t ch) {
  std::string letters = plain_letters(ch);
  for (char& c : letters) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return letters;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Why a character cannot be part of a word.
LineError not_a_letter(int line_number, std::string_view line, const std::string& quoted, char32_t ch) {
  LineError e{line_number, {}, LineProblem::not_a_letter, std::string(line), {}, 0};
  if (ch == ' ') {
    e.problem = LineProblem::blank_inside;
    e.message = format(tr("%1: a blank inside the word (one word a line)"), {quoted});
  } else if (ch == 0xFFFD) {
    e.problem = LineProblem::not_utf8;
    e.message = format(tr("%1: not UTF-8 text (save the list as UTF-8)"), {quoted});
  } else if (ch < 32) {
    e.problem = LineProblem::control_character;
    e.character = std::to_string(ch);
    e.message = format(tr("%1: a control character (code %2)"), {quoted, e.character});
  } else {
    e.character = utf8_encode(ch);
    e.message = format(tr("%1: \"%2\" is not a letter"), {quoted, e.character});
  }
  return e;
}

constexpr std::size_t kExcerptChars = 40;

}  // namespace

std::string plain_letters(char32_t ch) {
  static const std::map<char32_t, std::string> folds{
      {U'à', "a"}, {U'â', "a"}, {U'ä', "a"},  {U'á', "a"},  {U'À', "A"},  {U'Â', "A"}, {U'Ä', "A"}, {U'Á', "A"},
      {U'ç', "c"}, {U'Ç', "C"}, {U'é', "e"},  {U'è', "e"},  {U'ê', "e"},  {U'ë', "e"}, {U'É', "E"}, {U'È', "E"},
      {U'Ê', "E"}, {U'Ë', "E"}, {U'î', "i"},  {U'ï', "i"},  {U'í', "i"},  {U'Î', "I"}, {U'Ï', "I"}, {U'Í', "I"},
      {U'ô', "o"}, {U'ö', "o"}, {U'ó', "o"},  {U'Ô', "O"},  {U'Ö', "O"},  {U'Ó', "O"}, {U'ù', "u"}, {U'û', "u"},
      {U'ü', "u"}, {U'ú', "u"}, {U'Ù', "U"},  {U'Û', "U"},  {U'Ü', "U"},  {U'Ú', "U"}, {U'ÿ', "y"}, {U'Ÿ', "Y"},
      {U'ñ', "n"}, {U'Ñ', "N"}, {U'œ', "oe"}, {U'Œ', "OE"}, {U'æ', "ae"}, {U'Æ', "AE"}};
  if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z')) return std::string(1, static_cast<char>(ch));
  if (auto it = folds.find(ch); it != folds.end()) return it->second;
  return {};
}

std::string excerpt(std::string_view line, bool cut) {
  std::size_t at = 0;
  for (std::size_t chars = 0; at < line.size() && chars < kExcerptChars; ++chars) {
    ++at;
    while (at < line.size() && (static_cast<unsigned char>(line[at]) & 0xC0) == 0x80) ++at;  // a character's tail
  }
  return "\"" + std::string(line.substr(0, at)) + (cut || at < line.size() ? "...\"" : "\"");
}

void RecordsBuilder::add_line(std::string_view raw, std::size_t length) {
  ++line_number_;
  const bool cut = length > raw.size();
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";  // put first by some editors
  if (line_number_ == 1 && raw.starts_with(kByteOrderMark)) raw.remove_prefix(kByteOrderMark.size());
  const std::string_view line = trim(raw);
  if (line.empty() && !cut) {
    blank_lines_.push_back(line_number_);
    return;
  }
  for (const int blank : blank_lines_)
    built_.errors.push_back({blank, tr("empty line"), LineProblem::empty_line, {}, {}, 0});
  blank_lines_.clear();
  const std::string quoted = excerpt(line, cut);
  std::string word;
  for (char32_t ch : utf8_decode(line)) {
    const std::string letters = fold_letter(ch);
    if (letters.empty()) {
      built_.errors.push_back(not_a_letter(line_number_, line, quoted, ch));
      return;
    }
    word += letters;
  }
  if (cut) {
    built_.errors.push_back(
        {line_number_,
         format(tr("%1 is a line of %2 bytes, more than a word of 10 letters"), {quoted, std::to_string(length)}),
         LineProblem::too_long,
         std::string(line),
         {},
         length});
    return;
  }
  if (word.size() > kRecordSize) {
    built_.errors.push_back({line_number_,
                             format(tr("%1 has %2 letters, more than 10"), {quoted, std::to_string(word.size())}),
                             LineProblem::too_long,
                             std::string(line),
                             {},
                             word.size()});
    return;
  }
  word.resize(kRecordSize, ' ');
  built_.bytes += word;
  ++built_.words;
}

Built RecordsBuilder::finish() {
  built_.repeated = built_.words > 0 && built_.words < kRecordsNeeded;
  built_.bytes = fill_records(built_.bytes);
  return std::move(built_);
}

std::string fill_records(std::string_view records) {
  std::string filled(records);
  for (std::size_t at = 0; !records.empty() && filled.size() < kRecordsNeeded * kRecordSize; at += kRecordSize) {
    filled += records.substr(at % records.size(), kRecordSize);
  }
  return filled;
}

void for_each_line(std::string_view text, const std::function<void(std::string_view)>& on_line) {
  while (!text.empty()) {
    const auto end = text.find('\n');
    on_line(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
}

Built build_records(std::string_view text) {
  RecordsBuilder builder;
  for_each_line(text, [&builder](std::string_view line) { builder.add_line(line); });
  return builder.finish();
}

std::vector<RecordProblem> check_records(std::string_view bytes) {
  std::vector<RecordProblem> problems;
  if (is_text_list(bytes)) {
    problems.push_back({kWholeFile,
                        tr("a text list of words, not a MOTLST: make one from it with motlst build LIST.txt MOTLST"),
                        RecordIssue::text_list, 0});
    return problems;
  }
  const std::size_t whole = bytes.size() / kRecordSize;
  for (std::size_t r = 0; r < whole; ++r) {
    const std::string_view rec = bytes.substr(r * kRecordSize, kRecordSize);
    const auto last = rec.find_last_not_of(' ');
    if (last == std::string_view::npos) {
      problems.push_back({r, tr("empty record"), RecordIssue::empty_record, 0});
      continue;
    }
    for (std::size_t i = 0; i <= last; ++i) {
      const char c = rec[i];
      if (c == ' ') {
        problems.push_back({r, tr("blank inside the word"), RecordIssue::blank_inside, 0});
        break;
      }
      if (c < 'A' || c > 'Z') {
        problems.push_back({r, tr("character other than a capital letter"), RecordIssue::not_a_capital, 0});
        break;
      }
    }
  }
  if (bytes.size() % kRecordSize != 0) {
    const std::size_t rest = bytes.size() % kRecordSize;
    problems.push_back({whole, format(tr("short last record (%1 bytes)"), {std::to_string(rest)}),
                        RecordIssue::short_last_record, rest});
  }
  if (whole < kRecordsNeeded) {
    problems.push_back({kWholeFile,
                        format(tr("only %1 records: the games draw from the first 300 and stop on a missing one"),
                               {std::to_string(whole)}),
                        RecordIssue::too_few_records, whole});
  }
  return problems;
}

bool is_text_list(std::string_view bytes) { return bytes.find('\n') != std::string_view::npos; }

std::string check_report(std::string_view name, const std::vector<RecordProblem>& problems) {
  std::string out;
  for (const auto& p : problems) {
    out += std::string(name) + ": ";
    if (p.record != kWholeFile) out += format(tr("record %1: "), {std::to_string(p.record + 1)});
    out += p.message + "\n";
  }
  return out;
}

std::size_t distinct_words(std::string_view bytes) {
  std::set<std::string_view> words;
  for (std::size_t at = 0; at + kRecordSize <= bytes.size(); at += kRecordSize) {
    std::string_view word = bytes.substr(at, kRecordSize);
    while (!word.empty() && word.back() == ' ') word.remove_suffix(1);
    if (!word.empty()) words.insert(word);
  }
  return words.size();
}

std::string record_text(std::string_view bytes, std::size_t record) {
  std::string_view text = bytes.substr(record * kRecordSize, kRecordSize);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  std::string shown;
  for (char c : text) shown += utf8_encode(cp437_to_unicode(static_cast<std::uint8_t>(c)));
  return shown;
}

}  // namespace alir::motlst
