// A class of five over six weeks, written to FOLDER as the checks of the
// HTML report read it: now, the roster and the sessions as tab-separated
// lines, and the report made from them, report.html.
//   report_fixture FOLDER
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "classroom/class_overview.h"
#include "classroom/class_report_html.h"
#include "journal/game_scores.h"

namespace {

using alir::ClassSession;

constexpr const char* kNow = "2027-01-06 14:00:00";  // a Wednesday

// Names as a teacher may write them: accents, and signs HTML would read.
const std::vector<alir::Pupil> kRoster{{"Léa", "LEA", "chat"},
                                       {"Noé <b>&amp;", "NOE B AMP", ""},
                                       {"Zoé \"Z\" d'Ys", "ZOE Z D YS", "lune"},
                                       {"Inès", "INES", ""},
                                       {"Tom", "TOM", "velo"}};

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
  s.id = "id" + std::to_string(++next);
  s.class_id = "0123456789abcdef0123456789abcdef";
  s.device = next % 2 ? "PC-1" : "Tablette <2>";
  s.entry = {player, game, started, started, level, asked / 2, asked, score, alir::SessionEnd::normal, std::nullopt};
  return s;
}

std::vector<ClassSession> sessions() {
  std::vector<ClassSession> out;
  std::mt19937 random(27);
  const auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  // Léa, Noé and Zoé play every game now and then, from 1 December to now;
  // Inès stopped before this week; Tom never played.
  for (const std::string player : {"LEA", "NOE B AMP", "ZOE Z D YS", "INES"}) {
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
    out.push_back(session("ZOE Z D YS", "word_locate", stamp(37, 13, k), 4, k < 3 ? 8 : 5, 10));
  }
  // A tablet whose clock is a day ahead, and a name the roster lacks.
  out.push_back(session("LEA", "word_grid", "2027-01-07 09:00:00", 2, 5, 10));
  out.push_back(session("NOE B AMP", "char_spot", "2027-01-06 14:00:01", 3, 40, 3));
  out.push_back(session("LUCAS", "word_grid", stamp(36, 10, 0), 2, 5, 10));
  out.push_back(session("LUCAS", "word_grid", stamp(30, 10, 0), 2, 5, 10));
  std::shuffle(out.begin(), out.end(), random);
  return out;
}

std::string field(const std::optional<int>& n) { return n ? std::to_string(*n) : ""; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: report_fixture FOLDER\n";
    return 2;
  }
  const std::string folder = argv[1];
  std::ofstream(folder + "/now") << kNow << "\n";
  std::ofstream roster(folder + "/roster.tsv");
  for (const alir::Pupil& p : kRoster) roster << p.written << "\t" << p.player << "\n";
  const std::vector<ClassSession> all = sessions();
  std::ofstream rows(folder + "/sessions.tsv");
  for (const ClassSession& s : all) {
    rows << s.id << "\t" << s.entry.player << "\t" << s.entry.game << "\t" << s.entry.started << "\t"
         << field(s.entry.level) << "\t" << field(s.entry.score) << "\t" << s.entry.asked << "\n";
  }
  const alir::ClassOverview overview = alir::class_overview(kRoster, all, {kNow, "", ""});
  const alir::ClassReport report{"CP de Mme <Martin>", &overview,
                                 [](std::string_view game) { return std::string(game); }, false};
  std::ofstream(folder + "/report.html") << alir::class_report_html(report);
  return 0;
}
