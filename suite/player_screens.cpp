#include "suite/player_screens.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "journal/player_name.h"
#include "suite/menu_screen.h"
#include "suite/sign_pictures.h"

namespace alir {
namespace {

using namespace menu_screen;

constexpr int kFirstRow = 3;
constexpr int kShown = 12;  // players on the page at once
constexpr int kNameRow = 9;
constexpr int kNameCol = 5;
constexpr int kLastRow = kFirstRow + kShown - 1;
constexpr int kListNameCol = 8;  // a player's name in the list, after its number

constexpr KeyStroke kEscapeKey{keys::kEscape, 0};
constexpr std::array kPlayerKeys{KeyLabel{3, KeyStroke{kPlayerKey, 0}, "J : JOUEUR"},
                                 KeyLabel{23, KeyStroke{kResultsKey, 0}, "R : RESULTATS"}};
constexpr KeyLine kPlayerKeyLine{kPlayerRow + 1, kText, kPlayerKeys};
// A child of a class: J goes back to QUI JOUE ?; R only with a book.
constexpr std::array kClassPlayerKeys{KeyLabel{3, KeyStroke{kPlayerKey, 0}, "J : QUI JOUE ?"},
                                      KeyLabel{23, KeyStroke{kResultsKey, 0}, "R : RESULTATS"}};
constexpr KeyLine kClassPlayerKeyLine{kPlayerRow + 1, kText, kClassPlayerKeys};
constexpr KeyLine kClassPlayerJLine{kPlayerRow + 1, kText, std::span(kClassPlayerKeys).first<1>()};
constexpr std::array kListKeys{KeyLabel{3, KeyStroke{'N', 0}, "N : NOUVEAU JOUEUR"},
                               KeyLabel{24, KeyStroke{'I', 0}, "I : INVITE"}};
constexpr KeyLine kListKeyLine{17, kText, kListKeys};
constexpr std::array kToMenuLabels{KeyLabel{3, kEscapeKey, ">> ESC : RETOUR AU MENU"}};
constexpr std::array kToListLabels{KeyLabel{3, kEscapeKey, ">> ESC : RETOUR A LA LISTE"}};
constexpr std::array kBackLabels{KeyLabel{3, kEscapeKey, ">> ESC : RETOUR"}};
constexpr KeyLine kToMenuLine{23, kBright, kToMenuLabels};
constexpr KeyLine kToListLine{23, kBright, kToListLabels};
constexpr KeyLine kBackLine{23, kBright, kBackLabels};

std::string player_shown(PlayerBook& book) { return book.player().value_or(std::string(kGuest)); }

}  // namespace

void draw_player_line(Console& console, PlayerBook& book) {
  write_at(console, kPlayerRow, 3, kBright, padded("JOUEUR : " + player_shown(book)));
  write_key_line(console, kPlayerKeyLine);
}

void draw_class_player_line(Console& console, const Pupil& playing, bool results) {
  write_at(console, kPlayerRow, 3, kBright, padded("JOUEUR : " + screen_bytes(playing.written)));
  write_key_line(console, results ? kClassPlayerKeyLine : kClassPlayerJLine);
  draw_sign(console, kPlayerRow, 37, playing.sign);
}

bool ask_player_name(Console& console, PlayerBook& book, NameBack back) {
  page(console, " A L I R : QUI JOUE ? ");
  write_at(console, 5, 3, kText, "TAPE TON PRENOM, PUIS ENTREE :");
  write_at(console, 13, 3, kText, "ENTREE SEULE : INVITE");
  write_at(console, 15, 3, kText, "(POUR UN INVITE, RIEN N'EST GARDE)");
  write_key_line(console, back == NameBack::menu ? kToMenuLine : kToListLine);
  std::string typed;
  for (;;) {
    write_at(console, kNameRow, kNameCol, kBright, padded(typed + "_").substr(0, kNameMax + 2));
    const std::uint8_t code = console.wait_key();
    if (code == 0) {
      console.wait_key();  // an extended key: its scan code too
      continue;
    }
    if (code == keys::kEscape) return false;
    if (code == keys::kEnter && typed.empty()) {
      book.choose(std::string(kGuest));
      return true;
    }
    if (code == keys::kEnter) {
      if (const auto name = player_name(typed)) {
        book.choose(*name);
        return true;
      }
      continue;
    }
    if (code == keys::kBackspace) {
      if (!typed.empty()) typed.pop_back();
      continue;
    }
    // Folded as the name will be: a French keyboard's é is an E.
    const std::string longer = fold_name(typed + utf8_encode(cp437_to_unicode(code)));
    // The name as it may stand so far: a blank or hyphen may end it only
    // until the next letter, which must still fit.
    const bool unfinished = longer.back() == ' ' || longer.back() == '-';
    if (player_name(unfinished ? longer + "A" : longer)) typed = longer;
  }
}

void pick_player(Console& console, PlayerBook& book) {
  const std::vector<std::string> players = book.players();
  if (players.empty()) {
    ask_player_name(console, book, NameBack::menu);
    return;
  }
  const auto current = std::find(players.begin(), players.end(), player_shown(book));
  std::size_t selected = current == players.end() ? 0 : static_cast<std::size_t>(current - players.begin());
  for (;;) {
    page(console, " A L I R : QUI JOUE ? ");
    const std::size_t first = selected < kShown ? 0 : selected - kShown + 1;
    for (std::size_t i = first; i < std::min(players.size(), first + kShown); ++i) {
      const int row = kFirstRow + static_cast<int>(i - first);
      write_at(console, row, 3, kBright, i == selected ? ">" : " ");
      const std::string number = i < 9 ? std::to_string(i + 1) : " ";
      write_at(console, row, 5, i == selected ? kBright : kText, number + "  " + players[i]);
    }
    write_key_line(console, kListKeyLine);
    write_at(console, 21, 3, kText, "CHIFFRE, FLECHES, ENTREE : CHOISIR");
    write_key_line(console, kBackLine);
    const std::uint8_t code = console.wait_key();
    if (code == keys::kEscape) return;
    if (code == keys::kEnter) {
      book.choose(players[selected]);
      return;
    }
    if (code >= '1' && code <= '9' && static_cast<std::size_t>(code - '1') < players.size()) {
      book.choose(players[static_cast<std::size_t>(code - '1')]);
      return;
    }
    // A new name left with ESC comes back to the list.
    if (key_letter(code) == 'N' && ask_player_name(console, book, NameBack::list)) return;
    if (key_letter(code) == 'I') {
      book.choose(std::string(kGuest));
      return;
    }
    if (code == 0) {
      const std::uint8_t scan = console.wait_key();
      if (scan == keys::kScanUp) selected = (selected + players.size() - 1) % players.size();
      if (scan == keys::kScanDown) selected = (selected + 1) % players.size();
    }
  }
}

TapKeys player_keys_at(const ScreenText& text, const Tap& tap) {
  for (const KeyLine& line : {kPlayerKeyLine, kClassPlayerKeyLine, kClassPlayerJLine, kToMenuLine, kToListLine}) {
    if (TapKeys keys = keys_on_line(text, line, tap); !keys.empty()) return keys;
  }
  if (!shows(text, kListKeyLine)) return {};  // not the list of players
  for (const KeyLine& line : {kListKeyLine, kBackLine}) {
    if (TapKeys keys = keys_on_line(text, line, tap); !keys.empty()) return keys;
  }
  // A row of the list that names a player.
  if (shows(text, tap.row, kListNameCol, " ")) return {};
  return list_tap(text, kFirstRow, kLastRow, tap, KeyStroke{keys::kEnter, 0});
}

}  // namespace alir
