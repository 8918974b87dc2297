// A class of six over six weeks: its class folder, FOLDER/classe (the
// roster, each device's results file, a sync tool's copy of one, a file
// that does not read), and alir class report's page of it, report.html;
// beside them, as the checks read them, now, the class's name, the roster
// and the sessions as tab-separated lines.
//   report_fixture FOLDER
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "classroom/class_folder.h"
#include "classroom/class_report_command.h"
#include "classroom/results_file.h"
#include "journal/game_scores.h"

namespace {

using alir::ClassSession;

constexpr const char* kNow = "2027-01-06 14:00:00";  // a Wednesday
constexpr const char* kClassId = "0123456789abcdef0123456789abcdef";
// A name with the signs HTML would read.
constexpr const char* kClassName = "CP de Mme <Martin> & \"Z\"";

// Names as a teacher may write them, and the players they are.
const std::vector<std::pair<std::string, std::string>> kRoster{{"Léa ; chat", "LEA"}, {"Noé", "NOE"},
                                                               {"Zoé ; lune", "ZOE"}, {"Inès", "INES"},
                                                               {"Tom ; velo", "TOM"}, {"Marie-Anne", "MARIE-ANNE"}};

// December 2026 runs into January 2027 past day 31. The seconds count the
// stamps made, so that no two sessions start at once.
std::string stamp(int day_of_december, int hour, int minute) {
  static int made = 0;
  const int second = made++ % 60;
  char text[32];
  if (day_of_december <= 31) {
    std::snprintf(text, sizeof text, "2026-12-%02d %02d:%02d:%02d", day_of_december, hour, minute, second);
  } else {
    std::snprintf(text, sizeof text, "2027-01-%02d %02d:%02d:%02d", day_of_december - 31, hour, minute, second);
  }
  return text;
}

ClassSession session(const std::string& player, const std::string& game, const std::string& started,
                     std::optional<int> level, std::optional<int> score, int asked) {
  static int next = 0;
  ClassSession s;
  char id[40];
  std::snprintf(id, sizeof id, "%032x", ++next);
  s.id = id;
  s.class_id = kClassId;
  s.device = next % 2 ? "PC-1" : "Tablette <2>";
  s.entry = {player, game, started, started, level, asked / 2, asked, score, alir::SessionEnd::normal, std::nullopt};
  return s;
}

std::vector<ClassSession> sessions() {
  std::vector<ClassSession> out;
  std::mt19937 random(27);
  const auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  // Léa, Noé, Zoé and Marie-Anne play every game now and then, from 1
  // December to now; Inès stopped before this week; Tom never played.
  for (const std::string player : {"LEA", "NOE", "ZOE", "INES", "MARIE-ANNE"}) {
    const int last_day = player == "INES" ? 34 : 37;
    for (int day = 1; day <= last_day; ++day) {
      for (int n = below(3); n > 0; --n) {
        const auto& game = alir::game_scores()[static_cast<std::size_t>(below(9))].game;
        const int asked = 10 + below(10);
        out.push_back(session(player, std::string(game), stamp(day, 9 + below(4), below(60)), 1 + below(3),
                              below(2) ? std::optional<int>(below(asked + 1)) : std::nullopt, asked));
      }
    }
  }
  // Zoé is stuck at word_locate, level 4: six sessions after her others.
  for (int k = 0; k < 6; ++k) {
    out.push_back(session("ZOE", "word_locate", stamp(37, 13, k), 4, k < 3 ? 8 : 5, 10));
  }
  // A tablet whose clock is a day ahead, and a name the roster lacks.
  out.push_back(session("LEA", "word_grid", "2027-01-07 09:00:00", 2, 5, 10));
  out.push_back(session("NOE", "char_spot", "2027-01-06 14:00:01", 3, 40, 3));
  out.push_back(session("LUCAS", "word_grid", stamp(36, 10, 0), 2, 5, 10));
  out.push_back(session("LUCAS", "word_grid", stamp(30, 10, 0), 2, 5, 10));
  std::shuffle(out.begin(), out.end(), random);
  return out;
}

std::string field(const std::optional<int>& n) { return n ? std::to_string(*n) : ""; }

}  // namespace

// The class folder: each device's file of its sessions, and a sync tool's
// copy of the first with some of them again.
void write_class(const std::filesystem::path& folder, const std::vector<ClassSession>& all) {
  std::filesystem::create_directories(folder / "parties");
  std::ofstream(folder / alir::kClassFile) << alir::class_file_text({kClassName, kClassId});
  std::ofstream roster(folder / alir::kRosterFile);
  for (const auto& [written, player] : kRoster) roster << written << "\n";
  std::map<std::string, std::vector<ClassSession>> devices;
  for (const ClassSession& s : all) devices[s.device].push_back(s);
  for (const auto& [device, played] : devices) {
    std::ofstream(folder / "parties" / (device.substr(0, 2) + "-" + std::to_string(played.size()) + ".txt"))
        << alir::results_text(played);
  }
  const std::vector<ClassSession>& first = devices.begin()->second;
  std::ofstream(folder / "parties" / "PC-copie (1).txt")
      << alir::results_text({first.begin(), first.begin() + static_cast<std::ptrdiff_t>(first.size() / 2)});
  std::ofstream(folder / "parties" / "notes.txt") << "des notes\n";
}

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: report_fixture FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::ofstream(folder / "now") << kNow << "\n";
  std::ofstream(folder / "name") << kClassName << "\n";
  std::ofstream roster(folder / "roster.tsv");
  for (const auto& [written, player] : kRoster)
    roster << written.substr(0, written.find(" ;")) << "\t" << player << "\n";
  const std::vector<ClassSession> all = sessions();
  std::ofstream rows(folder / "sessions.tsv");
  for (const ClassSession& s : all) {
    rows << s.id << "\t" << s.entry.player << "\t" << s.entry.game << "\t" << s.entry.started << "\t"
         << field(s.entry.level) << "\t" << field(s.entry.score) << "\t" << s.entry.asked << "\n";
  }
  write_class(folder / "classe", all);
  std::ostringstream out, err;
  const int status = alir::class_report_command(
      {(folder / "classe").string(), "--html", (folder / "report.html").string()}, alir::read_reported_class, kNow,
      [](std::string_view game) { return std::string(game); }, out, err);
  std::cout << out.str() << err.str();
  return status;
}
