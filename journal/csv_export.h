// The journal as a table for a spreadsheet: CSV (RFC 4180: commas, CRLF,
// fields quoted where needed), UTF-8, one header line of French column
// names, one line a session, with the best score it could have made
// (journal/game_scores.h) beside its score.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "journal/journal_entry.h"

namespace alir {

// The game's title as the menu shows it, for its program name.
using GameTitle = std::function<std::string(std::string_view game)>;

std::string journal_csv(const std::vector<JournalEntry>& sessions, const GameTitle& title);
// The same a line at a time, for a journal too large to hold: the header
// line, then a session's line added to out.
std::string csv_header();
void append_csv_line(std::string& out, const JournalEntry& session, const GameTitle& title);

// A field as CSV writes it: quoted when it holds a comma, a quote or a line
// break (quotes doubled).
std::string csv_field(std::string_view text);
// A text field (a name, a title): one that a spreadsheet would take for a
// formula (=, +, -, @, a tab or a carriage return first) gets a quote in
// front, so it stays text.
std::string csv_text(std::string_view text);

// How a session ended, in French.
std::string_view session_end_french(SessionEnd end);

}  // namespace alir
