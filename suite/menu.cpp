#include "suite/menu.h"

#include <array>
#include <optional>
#include <string>

#include "console/data_file.h"
#include "console/screen_text.h"
#include "frame/word_list.h"
#include "suite/menu_help.h"
#include "suite/menu_screen.h"
#include "suite/player_screens.h"
#include "suite/results_page.h"
#include "suite/suite_games.h"
#include "suite/who_plays.h"
#include "suite/word_list_line.h"

namespace alir {
namespace {

constexpr int kFirstRow = 3;  // game k (from 0) stands on row kFirstRow + k
constexpr int kSkillRow = 14;
constexpr int kMessageRow = 17;
constexpr int kListRow = 16;
constexpr int kSentenceRow = 12;  // the free row between the games and the line under them
constexpr int kTitleCol = 8;
constexpr std::string_view kTitle = " A L I R : JEUX DE LECTURE ";
constexpr int kTrainsEnd = 39;  // the column where the names of what the games train end

using menu_screen::kBright;
using menu_screen::key_unless_idle;
using menu_screen::KeyLabel;
using menu_screen::KeyLine;
using menu_screen::kFrame;
using menu_screen::kText;
using menu_screen::padded;
using menu_screen::shows;
using menu_screen::Tap;
using menu_screen::TapKeys;

constexpr std::array kHelpLabels{KeyLabel{3, KeyStroke{'?', 0}, "F1 OU ? : AIDE SUR LE JEU CHOISI"}};
constexpr KeyLine kHelpLine{22, kText, kHelpLabels};
constexpr std::array kQuitLabels{KeyLabel{3, KeyStroke{keys::kEscape, 0}, ">> ESC POUR QUITTER"}};
constexpr KeyLine kQuitLine{23, kBright, kQuitLabels};
constexpr std::string_view kQuitQuestion = "QUITTER ALIR ? (O/N)";
// A child of a class: ESC ends their turn, not the suite.
constexpr std::array kDoneLabels{KeyLabel{3, KeyStroke{keys::kEscape, 0}, ">> ESC QUAND TU AS FINI"}};
constexpr KeyLine kDoneLine{23, kBright, kDoneLabels};
constexpr std::string_view kDoneQuestion = "TU AS FINI ? (O/N)";

// What a stop means: the error numbers of the word list.
std::string_view stop_hint(int code) {
  switch (code) {
    case DataFile::kNotFound:
    case DataFile::kNoFolder:
      return "LA LISTE DE MOTS MOTLST MANQUE";
    case DataFile::kTooManyFiles:
      return "TROP DE FICHIERS OUVERTS";
    case DataFile::kDenied:
      return "LA LISTE MOTLST NE PEUT ETRE LUE";
    case kUnusableList:
      return "LA LISTE MOTLST EST TROP COURTE";
    default:
      return "";
  }
}

// What the menu says when the journal keeps nothing: why, and what it means.
std::array<std::string, 2> unkept_message(std::optional<JournalProblem> problem) {
  if (!problem) return {};
  const std::string not_kept = "LES PARTIES NE SONT PAS GARDEES";
  switch (*problem) {
    case JournalProblem::unusable:
      return {"LE JOURNAL NE PEUT ETRE OUVERT", not_kept};
    case JournalProblem::damaged:
      return {"LE JOURNAL EST ABIME", not_kept};
    case JournalProblem::newer:
      return {"JOURNAL D'UN ALIR PLUS RECENT", not_kept};
    case JournalProblem::read_only:
      return {"LE JOURNAL EST EN LECTURE SEULE", not_kept};
    case JournalProblem::no_folder:
      return {"PAS DE DOSSIER POUR LE JOURNAL", not_kept};
    case JournalProblem::refused:
      return {"LE NAVIGATEUR REFUSE LE JOURNAL", not_kept};
    case JournalProblem::emptied:
      return {"LE NAVIGATEUR A VIDE LE JOURNAL", "LES PARTIES D'AVANT SONT PERDUES"};
    case JournalProblem::transient:
      return {"LE NAVIGATEUR PEUT VIDER LE JOURNAL", "AJOUTEZ LA PAGE A L'ECRAN D'ACCUEIL"};
  }
  return {};
}

class SuiteMenu {
 public:
  // A child of a class plays when playing is given.
  SuiteMenu(Console& console, const MenuParts& parts, const Pupil* playing)
      : console_(console),
        games_(parts.games),
        report_(parts.report),
        book_(parts.book),
        list_line_(parts.list_line),
        sentence_line_(parts.sentence_line),
        unkept_(parts.unkept),
        notice_(parts.notice),
        playing_(playing) {}

  // Returns when a child of a class leaves the menu.
  int play() {
    // The first start asks who plays; ESC there comes to the menu, where the
    // guest plays and nothing is kept, and the question comes back next time.
    if (!playing_ && book_ && !book_->player()) ask_player_name(console_, *book_, NameBack::menu);
    while (!leaving_) {
      draw_menu();
      if (const auto chosen = choose()) start(*chosen);
    }
    return 0;
  }

 private:
  void write_at(int row, int col, int colour, std::string_view text) {
    menu_screen::write_at(console_, row, col, colour, text);
  }

  void draw_menu() {
    console_.graphics_mode();
    console_.select_palette(3);
    console_.draw_box(1, 5, 315, 195, kFrame);
    write_at(1, kTitleCol, kBright, kTitle);
    for (std::size_t k = 0; k < kSuiteSize; ++k) draw_entry(k);
    console_.draw_line(1, 8 * kSkillRow - 12, 315, 8 * kSkillRow - 12, kFrame);
    draw_skill();
    draw_message();
    if (list_line_) write_at(kListRow, 3, kBright, padded(list_line_()));
    if (const std::string line = sentence_line_ ? sentence_line_() : ""; !line.empty()) {
      write_at(kSentenceRow, 3, kBright, line);
    }
    if (playing_) {
      draw_class_player_line(console_, *playing_, book_ != nullptr);
    } else if (book_) {
      draw_player_line(console_, *book_);
    }
    write_at(21, 3, kText, "CHIFFRE, OU FLECHES ET ENTREE : JOUER");
    menu_screen::write_key_line(console_, kHelpLine);
    menu_screen::write_key_line(console_, playing_ ? kDoneLine : kQuitLine);
  }

  void draw_entry(std::size_t k) {
    const SuiteGame& game = suite_games()[k];
    const bool built = static_cast<bool>(games_(game.name));
    const int row = kFirstRow + static_cast<int>(k);
    write_at(row, 3, kBright, k == selected_ ? ">" : " ");
    const int colour = !built ? kFrame : k == selected_ ? kBright : kText;
    // One blank after the number: the longest title then leaves two blank
    // columns before what it trains, so that the two never read as one.
    write_at(row, 5, colour, std::to_string(k + 1) + " " + std::string(game.title));
    write_at(row, kTrainsEnd + 1 - static_cast<int>(game.trains.size()), built ? kText : kFrame, game.trains);
  }

  void draw_skill() {
    const SuiteGame& game = suite_games()[selected_];
    write_at(kSkillRow, 3, kText, padded(game.skill[0]));
    write_at(kSkillRow + 1, 3, kText, padded(game.skill[1]));
  }

  // The message, or else why the journal keeps nothing (or may lose it),
  // or else the notice.
  void draw_message() {
    std::array<std::string, 2> shown = message_.value_or(unkept_message(unkept_ ? unkept_() : std::nullopt));
    if (shown[0].empty() && notice_) shown = notice_();
    write_at(kMessageRow, 3, kBright, padded(shown[0]));
    write_at(kMessageRow + 1, 3, kBright, padded(shown[1]));
  }

  void select(std::size_t k) {
    if (k == selected_) return;
    const std::size_t before = selected_;
    selected_ = k;
    draw_entry(before);
    draw_entry(selected_);
    draw_skill();
  }

  void help() {
    if (show_game_help(console_, selected_, idle_ms())) {
      draw_menu();
    } else {
      leaving_ = true;
    }
  }

  // How long the menu and its pages wait for a key: a child of a class leaves
  // them after kClassIdleMs.
  int idle_ms() const { return playing_ ? kClassIdleMs : 0; }

  // The menu's next key. Just after a game, the keys typed in its last
  // moments and during the quiet moment that follows are dropped. None when
  // a child of a class has left the menu alone too long: they are leaving.
  std::optional<std::uint8_t> menu_key() {
    if (quiet_) {
      quiet_ = false;
      console_.pause_ms(kQuietAfterGameMs);
      while (console_.key_waiting()) console_.wait_key();
    }
    const auto code = key_unless_idle(console_, idle_ms());
    if (!code) leaving_ = true;
    return code;
  }

  // ESC asks on the message lines; only O ends the suite, or the child's
  // turn in a class.
  void ask_quit() {
    write_at(kMessageRow, 3, kBright, padded(playing_ ? kDoneQuestion : kQuitQuestion));
    write_at(kMessageRow + 1, 3, kBright, padded(""));
    const auto code = menu_key();
    if (!code) return;
    if (key_letter(*code) == 'O') {
      if (!playing_) console_.end_program();
      leaving_ = true;
      return;
    }
    if (*code == 0) console_.wait_key();  // an extended key: its scan code too
    draw_message();
  }

  // Waits for the player's choice of a game that this build holds; none
  // after a page of the player's, the menu is then drawn again, or when a
  // child of a class leaves.
  std::optional<std::size_t> choose() {
    while (!leaving_) {
      const auto key = menu_key();
      if (!key) break;
      const std::uint8_t code = *key;
      std::optional<std::size_t> start;
      if (code == keys::kEscape) {
        ask_quit();
      } else if (code == keys::kEnter) {
        start = selected_;
      } else if (playing_ && key_letter(code) == kPlayerKey) {
        leaving_ = true;
      } else if (book_ && key_letter(code) == kPlayerKey) {
        pick_player(console_, *book_);
        return std::nullopt;
      } else if (book_ && key_letter(code) == kResultsKey) {
        if (!results_page(console_, *book_, idle_ms())) leaving_ = true;
        return std::nullopt;
      } else if (const auto game = game_of_key(code)) {
        select(*game);
        start = selected_;
      } else if (code == '?') {
        help();
      } else if (code == 0) {
        const std::uint8_t scan = console_.wait_key();
        if (scan == kMenuRedrawKey.scan) return std::nullopt;
        if (scan == keys::kScanF1) help();
        if (scan == keys::kScanUp) select((selected_ + kSuiteSize - 1) % kSuiteSize);
        if (scan == keys::kScanDown) select((selected_ + 1) % kSuiteSize);
        if (scan == keys::kScanHome) select(0);
        if (scan == keys::kScanEnd) select(kSuiteSize - 1);
      }
      if (!start) continue;
      if (games_(suite_games()[*start].name)) return *start;
      message_ = {{"CE JEU N'EST PAS INSTALLE", ""}};
      draw_message();
    }
    return std::nullopt;
  }

  // Plays the game on a console of its own on the menu's session, as its
  // program would; the menu comes back when the game ends.
  void start(std::size_t k) {
    const std::string_view name = suite_games()[k].name;
    if (book_) book_->game_started(name, console_.now());
    const GameOutcome outcome = console_.run_program(games_(name));
    quiet_ = true;
    if (book_) book_->game_ended(outcome, console_.now());
    message_.reset();
    if (book_ && !book_->problem().empty()) message_ = {{"LE JOURNAL N'A PU ETRE ECRIT", "LA PARTIE N'EST PAS GARDEE"}};
    if (outcome.kind == GameOutcome::Kind::chained) return;  // MENU.EXE: this menu
    if (!outcome.error.empty() && report_) report_(outcome.error);
    if (outcome.code != 0) {
      message_ = {{"LE JEU S'EST ARRETE : CODE " + std::to_string(outcome.code), std::string(stop_hint(outcome.code))}};
    }
  }

  Console& console_;
  const GameLookup& games_;
  const ErrorReport& report_;
  PlayerBook* book_;
  const ListLine& list_line_;
  const ListLine& sentence_line_;
  const Unkept& unkept_;
  const Notice& notice_;
  const Pupil* playing_;
  bool leaving_ = false;  // the child of a class leaves the menu
  std::size_t selected_ = 0;
  std::optional<std::array<std::string, 2>> message_;  // none: nothing else to say
  bool quiet_ = false;                                 // a game has just ended
};

// ESC's question, waiting for its answer.
bool asks_to_quit(const ScreenText& text) {
  return shows(text, kMessageRow, 3, kQuitQuestion) || shows(text, kMessageRow, 3, kDoneQuestion);
}

// A tap on the menu itself. While it asks whether to quit, any tap says no
// (only O ends the suite).
TapKeys menu_page_keys(const ScreenText& text, const Tap& tap) {
  if (!shows(text, 1, kTitleCol, kTitle)) return {};
  if (asks_to_quit(text)) return {KeyStroke{' ', 0}};
  constexpr int kLastRow = kFirstRow + static_cast<int>(kSuiteSize) - 1;
  if (TapKeys keys = menu_screen::list_tap(text, kFirstRow, kLastRow, tap, KeyStroke{keys::kEnter, 0}); !keys.empty()) {
    return keys;
  }
  for (const KeyLine& line : {kHelpLine, kQuitLine, kDoneLine}) {
    if (TapKeys keys = menu_screen::keys_on_line(text, line, tap); !keys.empty()) return keys;
  }
  return {};
}

}  // namespace

int play_menu(Console& console, const GameLookup& games, const ErrorReport& report, PlayerBook* book,
              const ListLine& list_line, const ListLine& sentence_line, const Unkept& unkept, const Notice& notice) {
  return SuiteMenu(console, {games, report, book, list_line, sentence_line, unkept, notice}, nullptr).play();
}

void play_class_menu(Console& console, const Pupil& playing, const MenuParts& parts) {
  SuiteMenu(console, parts, &playing).play();
}

int play_suite(Console& console) {
  const std::string line = data_folder_list_line(console);
  return play_menu(console, built_game, {}, nullptr, [&line] { return line; });
}

TapKeys menu_keys_at(const Screen& screen, const Tap& tap) {
  const ScreenText text = read_screen(screen);
  for (const auto keys_at :
       {menu_page_keys, player_keys_at, results_keys_at, help_keys_at, choice_keys_at, teacher_keys_at}) {
    if (TapKeys keys = keys_at(text, tap); !keys.empty()) return keys;
  }
  return {};
}

bool menu_shown(const Screen& screen) {
  const ScreenText text = read_screen(screen);
  return shows(text, 1, kTitleCol, kTitle) && !asks_to_quit(text);
}

}  // namespace alir
