#include "journal/journal_command.h"

#include <fstream>
#include <iostream>

#include "journal/journal.h"

namespace alir {
namespace {

constexpr std::string_view kUsage =
    "usage: alir journal list\n"
    "       alir journal export --csv FILE\n"
    "       alir journal forget PLAYER --yes\n";

std::string figure(const std::optional<int>& n) { return n ? std::to_string(*n) : "-"; }

int list(Journal& journal, std::ostream& out) {
  out << "journal: " << journal.path().string() << "\n";
  const std::vector<PlayerSummary> players = journal.players();
  bool any = false;
  for (const PlayerSummary& p : players) {
    if (p.name == kGuest && p.sessions == 0) continue;
    any = true;
    out << p.name << ": " << p.sessions << (p.sessions == 1 ? " session" : " sessions");
    if (!p.last_played.empty()) out << ", last on " << p.last_played;
    out << "\n";
    const std::vector<JournalEntry> sessions = journal.sessions(p.name, "", 0);
    for (auto it = sessions.rbegin(); it != sessions.rend(); ++it) {
      out << "  " << it->started << "  " << it->game << "  level " << figure(it->level) << "  right " << it->right
          << "/" << it->asked << "  score " << figure(it->score) << "  " << session_end_name(it->end);
      if (it->error_code) out << " " << *it->error_code;
      out << "\n";
    }
  }
  if (!any) out << "no player yet\n";
  return 0;
}

// Written beside FILE, then put in its place, so that a failed export
// leaves the old file whole.
int export_csv(Journal& journal, const std::string& file, const GameTitle& title, std::ostream& out,
               std::ostream& err) {
  const std::vector<JournalEntry> sessions = journal.all_sessions();
  const std::string csv = journal_csv(sessions, title);
  if (file == "-") {
    out << csv;
    return 0;
  }
  const std::filesystem::path target(file);
  const std::filesystem::path partial = target.string() + ".partial";
  {
    std::ofstream f(partial, std::ios::binary);
    f << csv;
    f.close();
    if (!f) {
      std::error_code ec;
      std::filesystem::remove(partial, ec);
      err << "alir journal: cannot write " << file << "\n";
      return 1;
    }
  }
  std::error_code ec;
  std::filesystem::rename(partial, target, ec);
  if (ec) {
    std::filesystem::remove(partial, ec);
    err << "alir journal: cannot write " << file << ": " << ec.message() << "\n";
    return 1;
  }
  out << file << ": " << sessions.size() << " sessions\n";
  return 0;
}

int forget(Journal& journal, const std::string& typed, bool yes, std::ostream& out, std::ostream& err) {
  const std::optional<std::string> name = player_name(typed);
  std::optional<PlayerSummary> found;
  if (name) {
    for (const PlayerSummary& p : journal.players()) {
      if (p.name == *name) found = p;
    }
  }
  if (!found) {
    err << "alir journal: no player named " << typed << " (alir journal list shows them)\n";
    return 1;
  }
  if (!yes) {
    err << "alir journal: this removes " << found->name << " and their " << found->sessions
        << " sessions for good; to do it, add --yes\n";
    return 1;
  }
  const int removed = journal.forget(found->name);
  out << found->name << " forgotten: " << removed << " sessions removed\n";
  return 0;
}

}  // namespace

int journal_command(const std::vector<std::string>& args, const std::filesystem::path& path, const GameTitle& title,
                    std::ostream& out, std::ostream& err) {
  const std::string command = args.empty() ? "" : args[0];
  const bool listing = command == "list" && args.size() == 1;
  const bool exporting = command == "export" && args.size() == 3 && args[1] == "--csv";
  const bool forgetting =
      command == "forget" && (args.size() == 2 || (args.size() == 3 && args[2] == "--yes")) && args[1] != "--yes";
  if (command == "--help" && args.size() == 1) {
    out << kUsage;
    return 0;
  }
  if (!listing && !exporting && !forgetting) {
    err << kUsage;
    return 2;
  }
  try {
    Journal journal(path);
    if (listing) return list(journal, out);
    if (exporting) return export_csv(journal, args[2], title, out, err);
    return forget(journal, args[1], args.size() == 3, out, err);
  } catch (const JournalError& e) {
    err << "alir journal: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace alir
