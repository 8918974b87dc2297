#include "suite/who_plays.h"

#include <algorithm>

#include "console/screen_text.h"
#include "journal/journal_entry.h"
#include "suite/menu_help.h"
#include "suite/menu_screen.h"
#include "suite/numbered_choice.h"
#include "suite/sign_pictures.h"

namespace alir {
namespace {

using namespace menu_screen;

constexpr std::string_view kWhoTitle = " A L I R : QUI JOUE ? ";
constexpr std::string_view kClassTitle = " A L I R : QUELLE CLASSE ? ";
constexpr int kTitleCol = 8;
// The line under the entries: with the title, it tells these pages from
// the menu's own list of players.
constexpr int kKeysRow = 24;
constexpr std::string_view kWhoKeys = "TON NUMERO, OU FLECHES, PUIS ENTREE";
constexpr std::string_view kClassKeys = "NUMERO, OU FLECHES, PUIS ENTREE";
// Entries two rows high (a sign's height), ten a column from row 3; two
// columns of children, the guest's row under them.
constexpr int kFirstRow = 3;
constexpr int kPerColumn = 10;
constexpr int kPerPage = 2 * kPerColumn;
constexpr int kGuestRow = kFirstRow + 2 * kPerColumn;
constexpr int kColumnCol[2] = {2, 21};  // each column: marker, sign, number, name
constexpr int kSignOffset = 1;
constexpr int kNumberOffset = 4;
constexpr int kNameOffset = 7;
constexpr int kChildName = 12;  // cells: the longest name the roster takes
constexpr int kClassName = 31;

// A French keyboard's top row without Shift gives à for 0.
std::optional<int> digit_of_key(std::uint8_t code) {
  if (code == '0' || code == 0x85) return 0;
  if (const auto game = game_of_key(code)) return static_cast<int>(*game) + 1;
  return std::nullopt;
}

struct Entry {
  int number;
  std::string name;  // UTF-8
  std::string sign;
};

// Draws one entry at (row, column).
void draw_entry(Console& console, int row, int column, const Entry& entry, bool chosen, int name_cells) {
  const int col = kColumnCol[column];
  write_at(console, row, col, kBright, chosen ? ">" : " ");
  if (!entry.sign.empty()) draw_sign(console, row, col + kSignOffset, entry.sign);
  const std::string number = std::to_string(entry.number);
  write_at(console, row, col + kNumberOffset, chosen ? kBright : kText, number.size() < 2 ? " " + number : number);
  const std::string name = screen_bytes(entry.name).substr(0, static_cast<std::size_t>(name_cells));
  write_at(console, row, col + kNameOffset, chosen ? kBright : kText, name);
}

// What the loop of a choice does with a key: nothing more to do, the entry
// chosen with Enter, ESC.
enum class Answer { none, enter, escape };

// Reads a key into the choice; the teacher's key opens the teacher's page.
Answer read_choice_key(Console& console, NumberedChoice& choice, const TeacherKey& teacher) {
  const std::uint8_t code = console.wait_key();
  if (code == keys::kEnter) return choice.chosen() ? Answer::enter : Answer::none;
  if (code == keys::kEscape) return Answer::escape;
  if (code == keys::kBackspace) choice.clear();
  if (const auto d = digit_of_key(code)) choice.digit(*d);
  if (code != 0) return Answer::none;
  const std::uint8_t scan = console.wait_key();
  if (scan == keys::kScanUp) choice.step(-1);
  if (scan == keys::kScanDown) choice.step(1);
  if (scan == keys::kScanLeft) choice.step(-kPerColumn);
  if (scan == keys::kScanRight) choice.step(kPerColumn);
  if (scan == kTeacherScan) teacher();
  return Answer::none;
}

void draw_children(Console& console, const ClassRoll& roll, std::optional<std::size_t> chosen) {
  page(console, kWhoTitle);
  const std::size_t count = roll.pupils.size();
  const std::size_t on_page = chosen && *chosen < count ? *chosen / kPerPage : 0;
  const std::size_t first = on_page * kPerPage;
  for (std::size_t i = first; i < std::min(count, first + kPerPage); ++i) {
    const int place = static_cast<int>(i - first);
    const Pupil& pupil = roll.pupils[i];
    draw_entry(console, kFirstRow + 2 * (place % kPerColumn), place / kPerColumn,
               {static_cast<int>(i) + 1, pupil.written, pupil.sign}, chosen == i, kChildName);
  }
  draw_entry(console, kGuestRow, 0, {0, std::string(kGuest), ""}, chosen == count, kChildName);
  if (const std::size_t pages = (count + kPerPage - 1) / kPerPage; pages > 1) {
    write_at(console, kGuestRow, 30, kText, "PAGE " + std::to_string(on_page + 1) + "/" + std::to_string(pages));
  }
  write_at(console, kKeysRow, 3, kText, kWhoKeys);
}

// Whether the screen shows the page of that title and line of keys.
bool shows_page(const ScreenText& text, std::string_view title, std::string_view keys) {
  return shows(text, 1, kTitleCol, title) && shows(text, kKeysRow, 3, keys);
}

// Who plays as the guest: nothing is kept.
Pupil guest_pupil() { return {std::string(kGuest), std::string(kGuest), ""}; }

}  // namespace

std::optional<Pupil> who_plays(Console& console, const ClassRoll& roll, bool back, const TeacherKey& teacher) {
  std::vector<int> numbers;
  for (std::size_t i = 0; i < roll.pupils.size(); ++i) numbers.push_back(static_cast<int>(i) + 1);
  numbers.push_back(0);  // the guest, shown last
  NumberedChoice choice(numbers);
  for (;;) {
    draw_children(console, roll, choice.chosen());
    const Answer answer = read_choice_key(console, choice, teacher);
    if (answer == Answer::escape && back) return std::nullopt;
    if (answer != Answer::enter) continue;
    const std::size_t chosen = *choice.chosen();
    return chosen < roll.pupils.size() ? roll.pupils[chosen] : guest_pupil();
  }
}

std::size_t which_class(Console& console, const std::vector<ClassRoll>& classes, const TeacherKey& teacher) {
  const std::size_t shown = std::min<std::size_t>(classes.size(), kPerColumn);
  std::vector<int> numbers;
  for (std::size_t i = 0; i < shown; ++i) numbers.push_back(static_cast<int>(i) + 1);
  NumberedChoice choice(numbers);
  for (;;) {
    page(console, kClassTitle);
    for (std::size_t i = 0; i < shown; ++i) {
      draw_entry(console, kFirstRow + 2 * static_cast<int>(i), 0,
                 {static_cast<int>(i) + 1, classes[i].identity.name, ""}, choice.chosen() == i, kClassName);
    }
    write_at(console, kKeysRow, 3, kText, kClassKeys);
    if (read_choice_key(console, choice, teacher) == Answer::enter) return *choice.chosen();
  }
}

TapKeys choice_keys_at(const ScreenText& text, const Tap& tap) {
  const bool children = shows_page(text, kWhoTitle, kWhoKeys);
  if (!children && !shows_page(text, kClassTitle, kClassKeys)) return {};
  if (tap.row < kFirstRow || tap.row > kGuestRow) return {};
  const int row = kFirstRow + (tap.row - kFirstRow) / 2 * 2;
  const int col = kColumnCol[children && tap.col >= kColumnCol[1] ? 1 : 0];
  TapKeys typed{KeyStroke{keys::kBackspace, 0}};
  for (int c = col + kNumberOffset; c < col + kNumberOffset + 2; ++c) {
    const char32_t ch = text.rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(c - 1)];
    if (ch >= U'0' && ch <= U'9') typed.push_back(KeyStroke{static_cast<std::uint8_t>(ch), 0});
  }
  if (typed.size() == 1) return {};
  if (tap.at_once || shows(text, row, col, ">")) typed.push_back(KeyStroke{keys::kEnter, 0});
  return typed;
}

}  // namespace alir
