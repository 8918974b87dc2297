// The teacher's class view on the device: its pages, and going through them
// with the keys until ESC.
#include "suite/class_view.h"

#include <gtest/gtest.h>

#include "tests/support/replay_harness.h"

namespace alir {
namespace {

ClassSession played(const std::string& player, const std::string& game, const std::string& started, int level,
                    int score) {
  ClassSession s;
  s.id = player + game + started;
  s.device = "Tablette é";
  s.entry.player = player;
  s.entry.game = game;
  s.entry.started = started;
  s.entry.level = level;
  s.entry.asked = 10;
  s.entry.score = score;
  return s;
}

// Twenty children: more than a page at a glance. LEA plays this week and is
// stuck at word_grid; the others have not played; a tablet's clock is a day
// ahead; MAX is not on the roster.
ClassOverview a_class() {
  std::vector<Pupil> roster{{"Léa", "LEA", "chat"}};
  for (int i = 2; i <= 20; ++i) roster.push_back({"E" + std::to_string(i), "ELEVE" + std::to_string(i), ""});
  std::vector<ClassSession> sessions;
  for (int k = 0; k < 6; ++k) {
    sessions.push_back(played("LEA", "word_grid", "2027-01-05 10:0" + std::to_string(k) + ":00", 2, k < 3 ? 8 : 2));
  }
  sessions.push_back(played("LEA", "char_spot", "2026-12-15 10:00:00", 3, 75));
  sessions.push_back(played("LEA", "word_grid", "2027-01-07 09:00:00", 2, 5));
  sessions.push_back(played("MAX", "word_grid", "2027-01-04 09:00:00", 2, 5));
  return class_overview(roster, sessions, {"2027-01-06 14:00:00", "", ""});
}

TEST(ClassView, PagesAtAGlanceThenWhatToLookAtThenEachChild) {
  const std::vector<ClassViewPage> pages = class_view_pages(a_class());
  ASSERT_EQ(pages.size(), 2U + 1U + 20U);
  EXPECT_EQ(pages[0].title, "LA CLASSE 1/2");
  EXPECT_EQ(pages[1].title, "LA CLASSE 2/2");
  EXPECT_EQ(pages[2].title, "A VOIR");
  EXPECT_EQ(pages[3].title, "ELEVE : LEA");
  for (const ClassViewPage& page : pages) {
    SCOPED_TRACE(page.title);
    EXPECT_LE(page.lines.size(), static_cast<std::size_t>(kClassViewLines));
    for (const ClassViewLine& line : page.lines) EXPECT_LE(line.text.size(), 78U) << line.text;
  }
  // LEA: 1 session of char_spot before this week, level 3; 6 of word_grid
  // this week, level 2, stuck; the one in the future is not counted.
  EXPECT_EQ(pages[0].lines[2].text, "LEA           0 N3   .      .      .      .      6 N2 ! .      .      .     ");
  EXPECT_EQ(pages[1].lines[2].text.substr(0, 13), "ELEVE18      ");
  const std::vector<ClassViewLine>& notes = pages[2].lines;
  std::string text;
  for (const ClassViewLine& line : notes) text += line.text + "\n";
  EXPECT_NE(text.find("PAS JOUE CETTE SEMAINE (19)\n  ELEVE2  ELEVE3"), std::string::npos) << text;
  EXPECT_NE(text.find("  LEA : 6 MOT CACHE, NIVEAU 2, DE 80 % A 20 %\n"), std::string::npos) << text;
  EXPECT_NE(text.find("  07/01/2027 09:00  LEA          6 MOT CACHE     TABLETTE E\n"), std::string::npos) << text;
  EXPECT_NE(text.find("  MAX          1 PARTIES, LA DERNIERE LE 04/01/2027 09:00\n"), std::string::npos) << text;
  EXPECT_EQ(pages[3].lines[13].text.substr(0, 16), "6 MOT CACHE     ");
  EXPECT_NE(pages[3].lines[13].text.find("2/10  \xdb\xdb\xdb__\x5f !"), std::string::npos) << pages[3].lines[13].text;
}

TEST(ClassView, TheKeysTurnThePagesAndEscGoesBack) {
  const ClassOverview overview = a_class();
  const auto run = testing::replay(
      [&overview](Console& console) {
        show_class_view(console, overview, "CP de Mme Müller");
        return 0;
      },
      "until 1 3 \"CP DE MME MULLER : LA CLASSE 1/2\"\n"
      "expect 1 71 \"PAGE 1/23\"\n"
      "key LEFT\nkey PGUP\n"  // nothing before the first page
      "key PGDN\nuntil 1 3 \"CP DE MME MULLER : LA CLASSE 2/2\"\n"
      "key RIGHT\nuntil 1 3 \"CP DE MME MULLER : A VOIR\"\n"
      "key DOWN\nuntil 1 3 \"CP DE MME MULLER : ELEVE : LEA\"\n"
      "key UP\nuntil 1 3 \"CP DE MME MULLER : A VOIR\"\n"
      "key ESC\nuntil exit\n");
  EXPECT_EQ(run.status, 0) << run.errors;
}

}  // namespace
}  // namespace alir
