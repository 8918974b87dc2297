#include "journal/journal_command.h"

#include <array>
#include <charconv>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/exit_status.h"
#include "console/messages.h"
#include "console/user_files.h"
#include "journal/journal.h"
#include "journal/player_name.h"
#include "lists/motlst_files.h"

namespace alir {

const char* journal_usage() {
  return tr(
      "usage: alir journal list                  the players, and the sessions of each\n"
      "       alir journal export --csv FILE [--separator ;]\n"
      "                                          every session as CSV (- for standard output), for a spreadsheet:\n"
      "                                          ';' between fields where the locale writes decimals with a comma\n"
      "       alir journal forget PLAYER --yes   removes a player and their sessions (without --yes, says what it "
      "would remove)\n");
}

namespace {

constexpr std::size_t kChunk = 1 << 16;  // what the list and the export write at a time

// Room for a number's digits while a line is formatted.
using Digits = std::array<char, 12>;

std::string_view decimal(int n, Digits& room) {
  return {room.data(),
          static_cast<std::size_t>(std::to_chars(room.data(), room.data() + room.size(), n).ptr - room.data())};
}

std::string_view figure(const std::optional<int>& n, Digits& room) { return n ? decimal(*n, room) : "-"; }

std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

// Players an older journal kept apart whose names the name rule makes one:
// said, never merged.
std::string alike_line(const std::vector<std::string>& names) {
  return format(tr("these players' names are alike and are kept apart: %1 (alir journal forget removes one)"),
                {joined(names)});
}

// How a session ended; in French the words of the CSV (session_end_french).
const char* ending(SessionEnd end) {
  switch (end) {
    case SessionEnd::normal:
      return tr("normal");
    case SessionEnd::escape:
      return tr("ESC");
    case SessionEnd::error:
      return tr("error");
    case SessionEnd::interrupted:
      return tr("interrupted");
  }
  return "";
}

int list(Journal& journal, const GameTitle& listed, std::ostream& out) {
  out << format(tr("journal: %1"), {journal.path().string()}) << "\n";
  const std::vector<PlayerSummary> players = journal.players();
  bool any = false;
  // Looked up once, not once a row: the line's pattern, the endings and the
  // names of the games met (a few: a look along them costs less than a tree).
  const FormatPattern row(tr("  %1  %2: level %3, right %4/%5, score %6, %7"));
  const std::array<std::string_view, 4> endings{ending(SessionEnd::normal), ending(SessionEnd::escape),
                                                ending(SessionEnd::error), ending(SessionEnd::interrupted)};
  std::vector<std::pair<std::string, std::string>> titles;
  const auto name_of = [&](const std::string& game) -> const std::string& {
    for (const auto& [name, title] : titles) {
      if (name == game) return title;
    }
    return titles.emplace_back(game, listed(game)).second;
  };
  std::string lines;  // the sessions' lines, written a chunk at a time
  const auto written = [&out, &lines] {
    out << lines;
    lines.clear();
    return bool(out);
  };
  for (const PlayerSummary& p : players) {
    if (p.name == kGuest && p.sessions == 0) continue;
    any = true;
    out << format(p.sessions == 1 ? tr("%1: 1 session") : tr("%1: %2 sessions"), {p.name, std::to_string(p.sessions)});
    if (!p.last_played.empty()) out << format(tr(", last on %1"), {p.last_played});
    out << "\n";
    journal.each_session_of(p.name, [&](const JournalEntry& e) {
      Digits level, right, asked, score, code;
      row.append(lines, {e.started, name_of(e.game), figure(e.level, level), decimal(e.right, right),
                         decimal(e.asked, asked), figure(e.score, score), endings[static_cast<std::size_t>(e.end)]});
      if (e.error_code) (lines += ' ') += decimal(*e.error_code, code);
      lines += '\n';
      return lines.size() < kChunk || written();
    });
    if (!written()) return kExitFileError;
  }
  if (!any) out << tr("no player yet") << "\n";
  std::vector<std::string> names;
  for (const PlayerSummary& p : players) names.push_back(p.name);
  for (const std::vector<std::string>& alike : names_alike(names)) out << alike_line(alike) << "\n";
  return out ? kExitOk : kExitFileError;
}

// The CSV handed to write a chunk at a time; gives the sessions written, or
// none once write refused a chunk.
std::optional<std::size_t> write_csv(const SessionSource& each, const GameTitle& title, CsvStyle style,
                                     const std::function<bool(std::string_view)>& write) {
  std::string chunk = csv_header(style);
  std::size_t count = 0;
  bool written = true;
  each([&](const JournalEntry& e) {
    append_csv_line(chunk, e, title, style);
    ++count;
    if (chunk.size() < kChunk) return true;
    written = write(chunk);
    chunk.clear();
    return written;
  });
  if (!written || !write(chunk)) return std::nullopt;
  return count;
}

}  // namespace

std::optional<CsvStyle> csv_style(const std::vector<std::string>& options) {
  CsvStyle style = spreadsheet_style();
  if (options.empty()) return style;
  if (options.size() != 2 || options[0] != "--separator" || (options[1] != ";" && options[1] != ",")) {
    return std::nullopt;
  }
  style.separator = options[1][0];
  return style;
}

// Written into a fresh temporary beside FILE as the rows are read, then put
// in its place, so that a failed export leaves the old file whole and no
// part of the new one, and a link planted beside it is never followed.
// Standard output that is cut ends the export at once.
int export_csv(const SessionSource& each, const std::string& file, const GameTitle& title, CsvStyle style,
               std::ostream& out, std::ostream& err) {
  if (file == "-") {
    const auto count = write_csv(each, title, style, [&out](std::string_view chunk) { return bool(out << chunk); });
    return count ? kExitOk : kExitFileError;
  }
  // The teacher named the file to replace: a read-only one is replaced too,
  // and stays read-only. The sessions are the players' own: for the user
  // alone.
  motlst::Replacement replacement(file, "", true, Readers::owner);
  const auto count = replacement.error() ? std::nullopt : write_csv(each, title, style, [&](std::string_view chunk) {
    return replacement.write(chunk);
  });
  if (!count || !replacement.commit()) {
    err << format(tr("alir journal: %1"), {*replacement.error()}) << "\n";
    return kExitFailed;
  }
  out << format(tr("%1: %2 sessions"), {file, std::to_string(*count)}) << "\n";
  return kExitOk;
}

namespace {

// The player named as typed, or else the one whose name folds as the typed
// one does (forget Jérôme finds JEROME); names alike only say so.
int forget(Journal& journal, const std::string& typed, bool yes, std::ostream& out, std::ostream& err) {
  std::vector<PlayerSummary> alike;
  std::optional<PlayerSummary> found;
  for (const PlayerSummary& p : journal.players()) {
    if (fold_name(p.name) == fold_name(typed)) alike.push_back(p);
    if (p.name == typed) found = p;
  }
  if (!found && alike.size() == 1) found = alike.front();
  if (!found && alike.size() > 1) {
    std::vector<std::string> names;
    for (const PlayerSummary& p : alike) names.push_back(p.name);
    err << format(tr("alir journal: %1 may be any of %2, whose names are alike; give the name as alir journal list "
                     "shows it"),
                  {typed, joined(names)})
        << "\n";
    return kExitFailed;
  }
  if (!found) {
    err << format(tr("alir journal: no player named %1 (alir journal list shows them)"), {typed}) << "\n";
    return kExitFailed;
  }
  for (const PlayerSummary& p : alike) {
    if (p.name != found->name) {
      err << format(tr("alir journal: %1, whose name is alike, is another player and is kept"), {p.name}) << "\n";
    }
  }
  if (!yes) {
    err << format(tr("alir journal: this removes %1 and their %2 sessions for good; to do it, add --yes"),
                  {found->name, std::to_string(found->sessions)})
        << "\n";
    return kExitFailed;
  }
  const int removed = journal.forget(found->name);
  out << format(tr("%1 forgotten: %2 sessions removed"), {found->name, std::to_string(removed)}) << "\n";
  return kExitOk;
}

}  // namespace

int journal_command(const std::vector<std::string>& args, const std::filesystem::path& path, const GameTitle& title,
                    const GameTitle& listed, std::ostream& out, std::ostream& err) {
  const std::string command = args.empty() ? "" : args[0];
  const bool listing = command == "list" && args.size() == 1;
  const bool exporting = command == "export" && args.size() >= 3 && args[1] == "--csv";
  const std::optional<CsvStyle> style =
      csv_style(exporting ? std::vector<std::string>(args.begin() + 3, args.end()) : std::vector<std::string>{});
  const bool forgetting =
      command == "forget" && (args.size() == 2 || (args.size() == 3 && args[2] == "--yes")) && args[1] != "--yes";
  if (command == "--help" && args.size() == 1) {
    out << journal_usage();
    return kExitOk;
  }
  if ((!listing && !exporting && !forgetting) || !style) {
    err << journal_usage();
    return kExitUsage;
  }
  try {
    Journal journal(path);
    if (listing) return list(journal, listed, out);
    if (exporting) {
      return export_csv([&journal](const Journal::SessionRow& row) { journal.each_session(row); }, args[2], title,
                        *style, out, err);
    }
    return forget(journal, args[1], args.size() == 3, out, err);
  } catch (const JournalError& e) {
    err << format(tr("alir journal: %1"), {e.what()}) << "\n";
    return kExitFileError;
  }
}

}  // namespace alir
