// The suite: a menu of the nine games that starts the one chosen on the same
// console and comes back when it ends, whatever its end (a hand-over to
// MENU.EXE included). ESC on the menu asks whether to end the suite.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "classroom/pupil.h"
#include "console/console.h"
#include "console/key.h"
#include "journal/journal_problem.h"
#include "journal/player_book.h"
#include "suite/menu_screen.h"

namespace alir {

// After a game, the menu ignores keys for this long of the virtual clock: a
// child's extra ESC or digits typed at the game's end do nothing.
inline constexpr int kQuietAfterGameMs = 300;
// In a class, the menu left this long of the virtual clock without a key
// goes back to "QUI JOUE ?": the next child never plays under this one's name.
inline constexpr int kClassIdleMs = 10 * 60 * 1000;

// The entry of the game of that name, or an empty entry when there is none.
using GameLookup = std::function<GameEntry(std::string_view name)>;

// Passes on the message of a game's stop on an error (its program prints it
// on standard error).
using ErrorReport = std::function<void(const std::string& message)>;

// The line the menu shows on the word list in use, asked for at every
// drawing of the menu (a list may change while it runs).
using ListLine = std::function<std::string()>;

// Why the journal keeps nothing, lost what it kept or may lose it, if so;
// asked for at every drawing of the menu (a browser answers the page's
// request to keep its storage while the menu runs).
using Unkept = std::function<std::optional<JournalProblem>()>;

// What the menu says on its message rows when it has nothing else to say
// there, asked for at every drawing: of the class folder, when all is not well.
using Notice = std::function<std::array<std::string, 2>()>;

// F5 draws the menu again: the page types it when the word list changes.
inline constexpr KeyStroke kMenuRedrawKey{0, keys::kScanF1 + 4};

// The menu over the nine games, each started through games. F5 draws it
// again. With a book,
// the menu has a player and keeps the sessions of the games played.
// list_line, when given, says on a line of its own which word list the games
// read; sentence_line, when it gives a text, which sentences game 5 plays.
// unkept, when given, says why the journal keeps nothing (or may lose what
// it keeps): the menu says so wherever it has nothing else to say, and
// notice, when given, where neither has.
int play_menu(Console& console, const GameLookup& games, const ErrorReport& report = {}, PlayerBook* book = nullptr,
              const ListLine& list_line = {}, const ListLine& sentence_line = {}, const Unkept& unkept = {},
              const Notice& notice = {});

// What play_menu takes besides its console, for the menu of a class.
struct MenuParts {
  GameLookup games;
  ErrorReport report;
  PlayerBook* book = nullptr;
  ListLine list_line;
  ListLine sentence_line;
  Unkept unkept;
  Notice notice;
};

// The menu for a child of a class, chosen on "QUI JOUE ?" (the book, if
// any, has chosen them): it shows who plays and never asks for a name; it
// returns to "QUI JOUE ?" on J, on ESC's question answered O and after
// kClassIdleMs without a key.
void play_class_menu(Console& console, const Pupil& playing, const MenuParts& parts);

// The menu over the games of this build, with the line of the word list in
// its data folder.
int play_suite(Console& console);

// Whether the screen shows the menu waiting for a choice: not while ESC's
// question waits for its answer (a key typed for the page there answers it).
bool menu_shown(const Screen& screen);

// What a tap types on the menu and its pages: on a game's line (or a
// player's) the arrows to it and Entrée, as menu_screen::list_tap says; on
// a line that names keys, the key named where it falls; on a page that
// any key leaves, a key. Nothing on another screen.
menu_screen::TapKeys menu_keys_at(const Screen& screen, const menu_screen::Tap& tap);

}  // namespace alir
