#include "journal/csv_export.h"

#include <array>
#include <clocale>
#include <cstdlib>

#include "journal/game_scores.h"

namespace alir {
namespace {

constexpr std::array<std::string_view, 12> kColumns{
    "Joueur", "Jeu",       "Programme", "Début",         "Fin",    "Niveau",
    "Justes", "Questions", "Score",     "Score maximal", "Sortie", "Code d'erreur",
};

std::string number(const std::optional<int>& n) { return n ? std::to_string(*n) : std::string(); }

template <std::size_t N>
void append_line(std::string& out, const std::array<std::string, N>& fields, char separator) {
  for (std::size_t i = 0; i < N; ++i) {
    if (i > 0) out += separator;
    out += fields[i];
  }
  out += "\r\n";
}

}  // namespace

std::string_view session_end_french(SessionEnd end) {
  switch (end) {
    case SessionEnd::normal:
      return "normale";
    case SessionEnd::escape:
      return "Échap";
    case SessionEnd::error:
      return "erreur";
    case SessionEnd::interrupted:
      return "interrompue";
  }
  return "";
}

CsvStyle spreadsheet_style(std::string_view decimal_point, std::string_view lang) {
  const bool comma = decimal_point == "," || lang.starts_with("fr_") || lang == "fr";
  return {comma ? ';' : ',', true};
}

CsvStyle spreadsheet_style() {
  std::setlocale(LC_NUMERIC, "");
  const char* point = std::localeconv()->decimal_point;
  std::setlocale(LC_NUMERIC, "C");  // the program's own numbers stay as C writes them
  const char* lang = nullptr;
  for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    lang = std::getenv(name);
    if (lang && *lang) break;
  }
  return spreadsheet_style(point ? point : ".", lang ? lang : "");
}

std::string csv_field(std::string_view text, char separator) {
  const char special[] = {separator, '"', '\r', '\n', '\0'};
  if (text.find_first_of(special) == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string csv_text(std::string_view text, char separator) {
  if (!text.empty() && std::string_view("=+-@\t\r").find(text[0]) != std::string_view::npos) {
    return csv_field("'" + std::string(text), separator);
  }
  return csv_field(text, separator);
}

std::string csv_header(CsvStyle style) {
  std::array<std::string, kColumns.size()> header;
  for (std::size_t i = 0; i < kColumns.size(); ++i) header[i] = csv_field(kColumns[i], style.separator);
  std::string out = style.byte_order_mark ? "\xEF\xBB\xBF" : "";
  append_line(out, header, style.separator);
  return out;
}

void append_csv_line(std::string& out, const JournalEntry& e, const GameTitle& title, CsvStyle style) {
  const char sep = style.separator;
  append_line(out,
              std::array<std::string, kColumns.size()>{
                  csv_text(e.player, sep), csv_text(title(e.game), sep), csv_text(e.game, sep), e.started, e.ended,
                  number(e.level), std::to_string(e.right), std::to_string(e.asked), number(e.score),
                  number(best_score(e)), std::string(session_end_french(e.end)), number(e.error_code)},
              sep);
}

std::string journal_csv(const std::vector<JournalEntry>& sessions, const GameTitle& title, CsvStyle style) {
  std::string out = csv_header(style);
  for (const JournalEntry& e : sessions) append_csv_line(out, e, title, style);
  return out;
}

}  // namespace alir
