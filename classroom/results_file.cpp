/*
 * Writes sessions as lines of tab-separated, escaped fields and reads them back strictly. The
 * writing side gives two header lines, a line for each session and an end line with their number.
 * The reading side splits the text into lines, checks both headers and the end line, and only then
 * parses the sessions between them. Any fault refuses the whole text with a line number, so a
 * caller gets either every session or none. Both sides build the column line from the same tables,
 * which keeps them in step.
 */
#include "classroom/results_file.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "console/messages.h"
#include "journal/player_name.h"
#include "journal/session_fields.h"

namespace alir {
namespace {

constexpr std::array<std::string_view, 3> kOwnColumns{"id", "class_id", "device"};
// Follows the journal's field table: a field added there changes the column line and the number of
// fields the reader asks for, so files written before it are refused.
constexpr std::size_t kColumns = kOwnColumns.size() + kSessionFields.size();

std::string column_line() {
  std::string line;
  for (std::string_view name : kOwnColumns) line += std::string(name) + '\t';
  for (const SessionField& f : kSessionFields) line += std::string(f.name) + '\t';
  // Each name was followed by a tab; the last tab becomes the line's end.
  line.back() = '\n';
  return line;
}

// A field's backslash, tab and line breaks are written as escapes, so that
// a line is a session whatever a label holds.
void append_escaped(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
}

std::optional<std::string> unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    // Steps onto the character after the backslash; a field that ends in a lone backslash has none
    // and is refused.
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case '\\':
        out += '\\';
        break;
      case 't':
        out += '\t';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      default:
        return std::nullopt;
    }
  }
  return out;
}

// Finds the field's place while compiling, so that renaming it in the table stops the build at the
// throw instead of checking the wrong column.
consteval std::size_t ending_at() {
  for (std::size_t i = 0; i < kSessionFields.size(); ++i) {
    if (kSessionFields[i].name == "ending") return i;
  }
  throw "no ending among the session's fields";
}

bool is_id(std::string_view text) {
  return text.size() == 32 &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool is_integer(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is no digit, so "12a" is caught by the end test.
  // A number too large for an int is caught by the error, and a leading blank or plus sign is
  // refused as well.
  return !text.empty() && error == std::errc{} && end == text.data() + text.size();
}

// "YYYY-MM-DD HH:MM:SS", as the journal writes local times.
bool is_time(std::string_view text) {
  // A 0 in the shape stands for any digit, the other characters for themselves. Only the shape is
  // tested, not whether the month or hour exists.
  constexpr std::string_view shape = "0000-00-00 00:00:00";
  if (text.size() != shape.size()) return false;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    if (shape[i] == '0' ? (text[i] < '0' || text[i] > '9') : text[i] != shape[i]) return false;
  }
  return true;
}

bool is_game(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == '_'; });
}

// The session of a line's fields, or why not.
std::optional<ClassSession> session_of_line(std::string_view line, std::string& why) {
  std::array<std::string, kColumns> fields;
  std::size_t n = 0;
  // Splitting on raw tabs before unescaping is sound because a tab inside a field is written as an
  // escape. The loop ends at the field with no tab after it, leaving n as that field's index.
  for (std::size_t start = 0;; ++n) {
    const std::size_t tab = line.find('\t', start);
    // Has to come before fields[n] is written, which would otherwise run past the array on a line
    // with too many tabs.
    if (n == kColumns) {
      why = tr("too many fields");
      return std::nullopt;
    }
    const auto field = unescaped(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (!field) {
      why = tr("a backslash that is not \\\\, \\t, \\n or \\r");
      return std::nullopt;
    }
    fields[n] = *field;
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  // n is the last index, so a line with two tabs has n = 2 and three fields.
  if (n + 1 != kColumns) {
    why = format(tr("%1 fields where %2 are needed"), {std::to_string(n + 1), std::to_string(kColumns)});
    return std::nullopt;
  }
  std::array<std::string_view, kSessionFields.size()> session;
  for (std::size_t i = 0; i < session.size(); ++i) {
    const std::string& field = fields[kOwnColumns.size() + i];
    // A view into fields, which must therefore stay unchanged while session is in use.
    session[i] = field;
    const bool readable = kSessionFields[i].kind == FieldKind::number         ? is_integer(field)
                          : kSessionFields[i].kind == FieldKind::maybe_number ? field.empty() || is_integer(field)
                                                                              : true;
    if (!readable) {
      why = format(tr("%1 is not a number: %2"), {std::string(kSessionFields[i].name), field});
      return std::nullopt;
    }
  }
  ClassSession s{fields[0], fields[1], fields[2], {}};
  if (!is_id(s.id) || !is_id(s.class_id)) {
    why = tr("an id is not 32 hexadecimal digits");
    return std::nullopt;
  }
  s.entry = *session_of_fields(session);
  const std::string& ending = fields[kOwnColumns.size() + ending_at()];
  // The name must already be in its folded form: "Léa" folds to "LEA", differs from itself and is
  // refused. A name that does not fold at all differs too.
  if (player_name(s.entry.player) != s.entry.player || !is_game(s.entry.game) || !is_time(s.entry.started) ||
      !is_time(s.entry.ended) || !session_end_named(ending)) {
    why = tr("a player, game, time or ending that is not as the format says");
    return std::nullopt;
  }
  return s;
}

ResultsRead refused(std::size_t line, const std::string& why) {
  return {{}, format(tr("line %1: %2"), {std::to_string(line), why})};
}

}  // namespace

std::string results_header() {
  return std::string(kResultsFormat) + ' ' + std::to_string(kResultsVersion) + '\n' + column_line();
}

void append_results_line(std::string& out, const ClassSession& s) {
  append_escaped(out, s.id);
  for (std::string_view field : {std::string_view(s.class_id), std::string_view(s.device)}) {
    out += '\t';
    append_escaped(out, field);
  }
  for (const std::string& field : session_fields(s.entry)) {
    out += '\t';
    append_escaped(out, field);
  }
  out += '\n';
}

std::string results_end(std::size_t count) { return "fin " + std::to_string(count) + '\n'; }

std::string results_text(const std::vector<ClassSession>& sessions) {
  std::string out = results_header();
  for (const ClassSession& s : sessions) append_results_line(out, s);
  return out + results_end(sessions.size());
}

ResultsRead read_results(std::string_view text) {
  // Opened and saved again by an editor: a byte-order mark and CRLF.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  // These are views into the caller's text; remove_prefix moves the start of the view and leaves
  // the characters in place.
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    // Every line needs its line break, the end line included. This catches a file cut inside a
    // line; one cut between two lines is caught by the end line's count.
    if (end == std::string_view::npos) return refused(lines.size() + 1, tr("the file is cut short"));
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    text.remove_prefix(end + 1);
  }
  const std::string version = std::string(kResultsFormat) + ' ' + std::to_string(kResultsVersion);
  if (lines.empty() || lines[0] != version) {
    return refused(1, format(tr("not a results file of this version (%1)"), {version}));
  }
  const std::string columns = column_line();
  // The lines were stored without their breaks, so the expected line is compared without its last
  // character.
  if (lines.size() < 2 || lines[1] != std::string_view(columns).substr(0, columns.size() - 1)) {
    return refused(2, tr("the columns are not those of the format"));
  }
  // Two header lines and the end line are not sessions: five lines must end in "fin 2". The size
  // is tested first because size - 3 would wrap below three.
  if (lines.size() < 3 || lines.back() != "fin " + std::to_string(lines.size() - 3)) {
    return refused(lines.size(), tr("the file is cut short (its end line is missing)"));
  }
  ResultsRead read;
  std::string why;
  // Sessions start at index 2 and stop before the end line. As lines are counted from 1, index i
  // is reported as line i + 1.
  for (std::size_t i = 2; i + 1 < lines.size(); ++i) {
    auto s = session_of_line(lines[i], why);
    // The sessions gathered so far are dropped with read, and the refusal carries none.
    if (!s) return refused(i + 1, why);
    read.sessions.push_back(std::move(*s));
  }
  return read;
}

}  // namespace alir
