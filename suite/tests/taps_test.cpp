// Taps on the menu and its pages, replayed: what a tap on each line types,
// and that those keys do there what the line says.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "console/backend/key_map.h"
#include "console/backend/key_script.h"
#include "console/backend/main_access.h"
#include "console/backend/replay.h"
#include "suite/menu.h"
#include "suite/suite_games.h"
#include "suite/tests/memory_book.h"
#include "suite/tests/menu_scripts.h"
#include "tests/support/replay_harness.h"

namespace alir {
namespace {

using menu_screen::Tap;
using menu_screen::TapKeys;
using testing::kMenuUp;
using testing::MemoryBook;

// The keys as lines of a key script.
std::string as_script(const TapKeys& keys) {
  std::string script;
  for (const KeyStroke key : keys) {
    const std::string name = key_name(key);
    script += name.empty() ? "type \"" + std::string(1, static_cast<char>(key.code)) + "\"\n" : "key " + name + "\n";
  }
  return script;
}

// LEA plays; TOM and ZOE are known too.
MemoryBook three_players() {
  MemoryBook book;
  book.chosen = "LEA";
  book.known = {"LEA", "TOM", "ZOE"};
  return book;
}

GameEntry menu_of(MemoryBook& book) {
  return [&book](Console& console) {
    MainAccess::session(console).set_report_listener(&book);
    return play_menu(console, built_game, {}, &book);
  };
}

struct TapCase {
  std::string what;
  std::string before;  // the script that leaves the screen tapped
  Tap tap;
  std::string keys;   // what the tap types, as a key script
  std::string after;  // what shows once they are typed
};

void check_taps(const std::vector<TapCase>& table, MemoryBook (*make_book)()) {
  for (const TapCase& c : table) {
    SCOPED_TRACE(c.what);
    MemoryBook book = make_book();
    std::ostringstream errors;
    ReplayOptions options;
    options.errors = &errors;
    const ReplayResult shown = run_replay(menu_of(book), parse_key_script(c.before), options);
    ASSERT_EQ(shown.status, 0) << errors.str();
    const std::string keys = as_script(menu_keys_at(shown.screen, c.tap));
    EXPECT_EQ(keys, c.keys);
    if (keys.empty()) continue;
    MemoryBook again = make_book();
    testing::ReplaySetup setup;
    setup.motlst = testing::same_word_records("CHAT");
    const auto run = testing::replay(menu_of(again), c.before + keys + c.after, setup);
    EXPECT_EQ(run.status, 0) << run.errors << run.screen;
  }
}

std::string downs(int n) {
  std::string script;
  for (int i = 0; i < n; ++i) script += "key DOWN\n";
  return script;
}

const std::string kMarked4 = kMenuUp + "key DOWN DOWN DOWN\nuntil 6 3 \">\"\n";
const std::string kNoGame = "wait 300\nexpect 23 3 \">> ESC POUR QUITTER\"\n";

// A first tap marks the game tapped as the arrows would, a tap on the marked
// game starts it; lines tall enough start at once. The other lines answer
// with the key they name.
TEST(MenuTaps, TheMenu) {
  check_taps(
      {
          {"the marked game", kMenuUp, {3, 20, false}, "key ENTER\n", "until 2 4 \" PREMIER JEU DE LECTURE\"\n"},
          {"another game, marked", kMenuUp, {6, 1, false}, downs(3), kNoGame + "expect 6 3 \">\"\nexpect 3 3 \" \"\n"},
          {"a game above, marked", kMarked4, {4, 30, false}, "key UP\nkey UP\n", kNoGame + "expect 4 3 \">\"\n"},
          {"the game marked by taps", kMarked4, {6, 30, false}, "key ENTER\n", "until 2 8 \"9eme JEU DE LECTURE\"\n"},
          {"another game, at once", kMenuUp, {9, 10, true}, downs(6) + "key ENTER\n", "until \"REGLE DU JEU\"\n"},
          {"the help line", kMarked4, {22, 30, false}, "type \"?\"\n", "until 1 3 \" AIDE : 4  9eme JEU\"\n"},
          {"the help page", kMenuUp + "type \"?\"\nuntil \"AIDE :\"\n", {12, 12, false}, "key SPACE\n", kMenuUp},
          {"the quit line", kMenuUp, {23, 3, false}, "key ESC\n", "until 17 3 \"QUITTER ALIR ? (O/N)\"\n"},
          {"any line while quitting is asked",
           kMenuUp + "key ESC\nuntil 17 3 \"QUITTER\"\n",
           {5, 20, true},
           "key SPACE\n",
           "wait 100\nexpect-not 17 3 \"QUITTER\"\nexpect 3 3 \">\"\n"},
          {"the title", kMenuUp, {1, 20, true}, "", ""},
          {"under the games", kMenuUp, {12, 20, true}, "", ""},
          {"what the marked game trains", kMenuUp, {14, 20, true}, "", ""},
          {"the player's name", kMenuUp, {19, 10, true}, "", ""},
          {"the keys to play", kMenuUp, {21, 10, true}, "", ""},
          {"under the frame", kMenuUp, {25, 10, true}, "", ""},
      },
      three_players);
}

TEST(MenuTaps, WhoPlays) {
  const std::string list = kMenuUp + "type \"J\"\nuntil 17 3 \"N : NOUVEAU JOUEUR\"\n";
  const std::string lea = kMenuUp + "expect 19 3 \"JOUEUR : LEA\"\n";
  check_taps(
      {
          {"J on the menu", kMenuUp, {20, 12, false}, "type \"J\"\n", "until 1 8 \" A L I R : QUI JOUE ? \"\n"},
          {"R on the menu", kMenuUp, {20, 23, false}, "type \"R\"\n", "until 1 8 \" RESULTATS : LEA \"\n"},
          {"the marked player", list, {3, 10, false}, "key ENTER\n", lea},
          {"another player, marked",
           list,
           {5, 10, false},
           "key DOWN\nkey DOWN\n",
           "wait 100\nexpect 5 3 \"> 3  ZOE\"\n"},
          {"another player, at once",
           list,
           {4, 10, true},
           "key DOWN\nkey ENTER\n",
           kMenuUp + "expect 19 3 \"JOUEUR : TOM\"\n"},
          {"under the players", list, {6, 10, true}, "", ""},
          {"N", list, {17, 10, false}, "type \"N\"\n", "until \"TAPE TON PRENOM\"\n"},
          {"I", list, {17, 30, false}, "type \"I\"\n", kMenuUp + "expect 19 3 \"JOUEUR : INVITE\"\n"},
          {"the list's way back", list, {23, 10, false}, "key ESC\n", lea},
          {"the name's way back",
           list + "type \"N\"\nuntil \"TAPE TON PRENOM\"\n",
           {23, 10, false},
           "key ESC\n",
           "until 17 3 \"N : NOUVEAU JOUEUR\"\n"},
          {"the name typed", list + "type \"N\"\nuntil \"TAPE TON PRENOM\"\n", {9, 6, true}, "", ""},
      },
      three_players);
}

TEST(MenuTaps, Results) {
  const std::string results = kMenuUp + "type \"R\"\nuntil \" RESULTATS : LEA \"\n";
  check_taps(
      {
          {"the first game's line", results, {5, 30, false}, "type \"1\"\n", "until 1 8 \" 1 PREMIER JEU\"\n"},
          {"the bars above the last game's line",
           results,
           {20, 30, false},
           "type \"9\"\n",
           "until 1 8 \" 9 RECHERCHES \"\n"},
          {"under the games", results, {22, 30, false}, "", ""},
          {"the digit's key", results, {24, 5, false}, "", ""},
          {"the way back", results, {24, 30, false}, "key ESC\n", kMenuUp},
          {"a game's sessions",
           results + "type \"3\"\nuntil \"DATE\"\n",
           {10, 10, false},
           "key SPACE\n",
           "until \" RESULTATS : LEA \"\n"},
      },
      three_players);
  check_taps(
      {
          {"the guest's line", kMenuUp + "type \"R\"\nuntil \" RESULTATS : INVITE \"\n", {5, 10, false}, "", ""},
          {"the guest's way back",
           kMenuUp + "type \"R\"\nuntil \" RESULTATS : INVITE \"\n",
           {24, 10, false},
           "key ESC\n",
           kMenuUp},
      },
      [] {
        MemoryBook guest;
        guest.chosen = std::string(kGuest);
        return guest;
      });
}

// Anything but the menu's pages: a game's screen, the end of the suite.
TEST(MenuTaps, NothingElse) {
  for (int row = 1; row <= 25; ++row) EXPECT_TRUE(menu_keys_at(Screen{}, {row, 5, true}).empty()) << row;
}

}  // namespace
}  // namespace alir
