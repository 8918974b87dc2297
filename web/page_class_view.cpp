// The class view a teacher's browser shows: the results files chosen, each
// session once (by its id), those of the page's class when it has one (but
// for its forgotten children), as the class's report; the class's roster,
// else every player of the files.
#include <set>
#include <string>
#include <vector>

#include "classroom/class_overview.h"
#include "classroom/class_report_html.h"
#include "classroom/results_file.h"
#include "web/bridge.h"
#include "web/page_class.h"
#include "web/page_journal.h"

namespace {

std::vector<alir::ClassSession> chosen;
std::set<std::string> ids;

}  // namespace

extern "C" {

// A results file's text joins the view: the number of its sessions new to
// it, or -1 when it is refused (cut short, or not a results file).
int alir_class_view_add(const char* bytes, int size) {
  alir::ResultsRead read = alir::read_results(std::string_view(bytes, static_cast<std::size_t>(size)));
  if (read.refused) return -1;
  const alir::PageClass* page_class = alir::page_class();
  int added = 0;
  for (alir::ClassSession& s : read.sessions) {
    if (page_class && (s.class_id != page_class->identity.id || page_class->forgotten.contains(s.entry.player)))
      continue;
    if (!ids.insert(s.id).second) continue;
    chosen.push_back(std::move(s));
    ++added;
  }
  return added;
}

// The view of the sessions read, as one HTML page; now: the page's local
// time, "YYYY-MM-DD HH:MM:SS".
const char* alir_class_view_html(const char* now) {
  static std::string html;
  const alir::PageClass* page_class = alir::page_class();
  std::vector<alir::Pupil> roster;
  if (page_class) {
    roster = page_class->pupils;
  } else {
    std::set<std::string> players;
    for (const alir::ClassSession& s : chosen) {
      if (players.insert(s.entry.player).second) roster.push_back({s.entry.player, s.entry.player, ""});
    }
  }
  const alir::ClassOverview overview = alir::class_overview(roster, chosen, {now, "", ""});
  html = alir::class_report_html(
      {page_class ? page_class->identity.name : "parties choisies", &overview, alir::page_game_title, false});
  return html.c_str();
}

}  // extern "C"
