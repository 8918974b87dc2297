// The journal as a table for a spreadsheet: CSV (RFC 4180: commas, CRLF,
// fields quoted where needed), UTF-8, one header line of French column
// names, one line a session, with the best score it could have made
// (journal/game_scores.h) beside its score. The times are written
// "YYYY-MM-DD HH:MM:SS", which spreadsheets read as dates and times.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "journal/journal_entry.h"

namespace alir {

// The game's title as the menu shows it, for its program name.
using GameTitle = std::function<std::string(std::string_view game)>;

struct CsvStyle {
  char separator = ',';
  // A UTF-8 byte-order mark first, by which a spreadsheet opening the file
  // with a double click knows its accents.
  bool byte_order_mark = false;
};

// The style a spreadsheet of the user's locale opens with a double click:
// a byte-order mark, and ";" between fields where the locale writes
// decimals with a comma (as French spreadsheets do). decimal_point: the
// locale's (localeconv); lang: the first of LC_ALL, LC_NUMERIC and LANG
// that is set, for a locale this system does not have.
CsvStyle spreadsheet_style(std::string_view decimal_point, std::string_view lang);
// The same for this process's environment.
CsvStyle spreadsheet_style();

std::string journal_csv(const std::vector<JournalEntry>& sessions, const GameTitle& title, CsvStyle style = {});
// The same a line at a time, for a journal too large to hold: the header
// line, then a session's line added to out.
std::string csv_header(CsvStyle style = {});
void append_csv_line(std::string& out, const JournalEntry& session, const GameTitle& title, CsvStyle style = {});

// A field as CSV writes it: quoted when it holds the separator, a quote or
// a line break (quotes doubled).
std::string csv_field(std::string_view text, char separator = ',');
// A text field (a name, a title): one that a spreadsheet would take for a
// formula (=, +, -, @, a tab or a carriage return first) gets a quote in
// front, so it stays text.
std::string csv_text(std::string_view text, char separator = ',');

// How a session ended, in French.
std::string_view session_end_french(SessionEnd end);

}  // namespace alir
