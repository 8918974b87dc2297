// The CSV export, read back with a reader of its own.
#include "journal/csv_export.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace alir {
namespace {

// RFC 4180 rows: fields split at the separator outside quotes, lines at
// CRLF.
std::vector<std::vector<std::string>> read_csv(const std::string& text, char separator = ',') {
  std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        rows.back().back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        rows.back().back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == separator) {
      rows.back().emplace_back();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      ++i;
      rows.emplace_back(1);
    } else {
      rows.back().back() += c;
    }
  }
  if (rows.back() == std::vector<std::string>(1)) rows.pop_back();
  return rows;
}

TEST(CsvExport, FieldsAreQuotedWhereNeeded) {
  const std::vector<std::pair<std::string_view, std::string_view>> table{
      {"LEA", "LEA"},
      {"", ""},
      {"a,b", "\"a,b\""},
      {"dit \"oui\"", "\"dit \"\"oui\"\"\""},
      {"deux\nlignes", "\"deux\nlignes\""},
      {"Début", "Début"},
  };
  for (const auto& [text, field] : table) EXPECT_EQ(csv_field(text), field) << text;
  const std::vector<std::pair<std::string_view, std::string_view>> texts{
      {"LEA", "LEA"},        {"=1+1", "'=1+1"},         {"-A", "'-A"},
      {"+A", "'+A"},         {"@SUM(A1)", "'@SUM(A1)"}, {"=A,B", "\"'=A,B\""},
      {"\t=1+1", "'\t=1+1"}, {"\r=1+1", "\"'\r=1+1\""}, {"A\t=1", "A\t=1"},
  };
  for (const auto& [text, field] : texts) EXPECT_EQ(csv_text(text), field) << text;
}

TEST(CsvExport, ReadsBackAsTheSessions) {
  const std::vector<JournalEntry> sessions{
      {"LEA", "word_grid", "2026-01-05 10:00:00", "2026-01-05 10:04:10", 3, 2, 5, 2, SessionEnd::escape, {}},
      {"TOM", "char_spot", "2026-01-05 11:00:00", "2026-01-05 11:02:00", 8, 7, 8, -4, SessionEnd::normal, {}},
      {"ANNE-MARIE", "word_recall", "2026-01-06 09:00:00", "2026-01-06 09:00:03", {}, 0, 0, {}, SessionEnd::error, 2},
  };
  const auto title = [](std::string_view game) { return game == "char_spot" ? "PREMIER JEU, DE LECTURE" : "T"; };
  const auto rows = read_csv(journal_csv(sessions, title));
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"Joueur", "Jeu", "Programme", "Début", "Fin", "Niveau", "Justes",
                                               "Questions", "Score", "Score maximal", "Sortie", "Code d'erreur"}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{"LEA", "T", "word_grid", "2026-01-05 10:00:00", "2026-01-05 10:04:10",
                                               "3", "2", "5", "2", "5", "Échap", ""}));
  EXPECT_EQ(rows[2], (std::vector<std::string>{"TOM", "PREMIER JEU, DE LECTURE", "char_spot", "2026-01-05 11:00:00",
                                               "2026-01-05 11:02:00", "8", "7", "8", "-4", "200", "normale", ""}));
  EXPECT_EQ(rows[3], (std::vector<std::string>{"ANNE-MARIE", "T", "word_recall", "2026-01-06 09:00:00",
                                               "2026-01-06 09:00:03", "", "0", "0", "", "", "erreur", "2"}));
}

TEST(CsvExport, TheSpreadsheetsStyleFollowsTheLocalesDecimals) {
  const std::vector<std::tuple<std::string_view, std::string_view, char>> table{
      {".", "", ','},      {".", "en_GB.UTF-8", ','}, {",", "de_DE.UTF-8", ';'},
      {",", "", ';'},      {".", "fr_FR.UTF-8", ';'},  // a French locale this system does not have
      {".", "fr_BE", ';'}, {".", "fra", ','},
  };
  for (const auto& [point, lang, separator] : table) {
    const CsvStyle style = spreadsheet_style(point, lang);
    EXPECT_EQ(style.separator, separator) << point << " " << lang;
    EXPECT_TRUE(style.byte_order_mark);
  }
}

TEST(CsvExport, WithSemicolonsAndAByteOrderMark) {
  const std::vector<JournalEntry> sessions{
      {"LEA", "word_grid", "2026-01-05 10:00:00", "2026-01-05 10:04:10", 3, 2, 5, 2, SessionEnd::escape, {}},
  };
  const std::string csv = journal_csv(
      sessions, [](std::string_view) { return "JEU; DE MOTS, 1"; }, CsvStyle{';', true});
  ASSERT_TRUE(csv.starts_with("\xEF\xBB\xBFJoueur;Jeu;"));
  const auto rows = read_csv(csv.substr(3), ';');
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1][1], "JEU; DE MOTS, 1");
  EXPECT_NE(csv.find(";\"JEU; DE MOTS, 1\";"), std::string::npos) << csv;
  EXPECT_EQ(csv_field("a,b", ';'), "a,b");
}

}  // namespace
}  // namespace alir
