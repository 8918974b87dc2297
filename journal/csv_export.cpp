#include "journal/csv_export.h"

#include <array>

#include "journal/game_scores.h"

namespace alir {
namespace {

constexpr std::array<std::string_view, 12> kColumns{
    "Joueur", "Jeu",       "Programme", "Début",         "Fin",    "Niveau",
    "Justes", "Questions", "Score",     "Score maximal", "Sortie", "Code d'erreur",
};

std::string number(const std::optional<int>& n) { return n ? std::to_string(*n) : std::string(); }

template <std::size_t N>
void append_line(std::string& out, const std::array<std::string, N>& fields) {
  for (std::size_t i = 0; i < N; ++i) {
    if (i > 0) out += ',';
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

std::string csv_field(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string csv_text(std::string_view text) {
  if (!text.empty() && std::string_view("=+-@\t\r").find(text[0]) != std::string_view::npos) {
    return csv_field("'" + std::string(text));
  }
  return csv_field(text);
}

std::string csv_header() {
  std::array<std::string, kColumns.size()> header;
  for (std::size_t i = 0; i < kColumns.size(); ++i) header[i] = csv_field(kColumns[i]);
  std::string out;
  append_line(out, header);
  return out;
}

void append_csv_line(std::string& out, const JournalEntry& e, const GameTitle& title) {
  append_line(out, std::array<std::string, kColumns.size()>{
                       csv_text(e.player), csv_text(title(e.game)), csv_text(e.game), e.started, e.ended,
                       number(e.level), std::to_string(e.right), std::to_string(e.asked), number(e.score),
                       number(best_score(e)), std::string(session_end_french(e.end)), number(e.error_code)});
}

std::string journal_csv(const std::vector<JournalEntry>& sessions, const GameTitle& title) {
  std::string out = csv_header();
  for (const JournalEntry& e : sessions) append_csv_line(out, e, title);
  return out;
}

}  // namespace alir
