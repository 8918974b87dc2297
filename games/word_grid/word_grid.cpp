#include "games/word_grid/word_grid.h"

#include <string>
#include <vector>

#include "frame/drill_frame.h"
#include "frame/word_list.h"
#include "games/word_grid/letter_grid.h"

namespace alir {
namespace {

constexpr RuleLines kRules{"  VOUS  DEVEZ  TROUVER UN MOT CACHE ", "  DANS UNE GRILLE DE  LETTRES. POUR ",
                           "  VOUS AIDER UNE LISTE CONTENANT CE ", "  MOT APPARAIT UN  INSTANT, ENSUITE ",
                           "  EN  UN  TEMPS LIMITE  VOUS  DEVEZ ", "  CHERCHEZ  LE  MOT  ET  LE  TAPER. ",
                           "  LA  DIRECTION  ET  LE SENS DU MOT",  "  DEPENDENT DU NIVEAU. VOUS GAGNEZ  ",
                           "  1 POINT PAR MOT TROUVE.           "};
constexpr LevelQuestion kLevels{
    .prompt = "Quel est votre niveau (DE 1 A 8) ? _", .highest = 8, .offset = 9, .outside = 8, .hint = true};
constexpr DrillOpening kOpening{
    .maker = " ORVEL   PRESENTE ", .title = " A  L  I  R  1  0 ", .title_col = 12, .rules = kRules, .levels = kLevels};
constexpr int kListSize = 10;
constexpr int kAnswerBase = 10;
constexpr int kTimeLimit = 60;
constexpr int kGridCol = 6;

class WordGrid {
 public:
  explicit WordGrid(Console& console) : console_(console) {}

  int play() {
    const int v = drill_opening(console_, state_, kOpening);
    level_ = 9 - v;
    shown_ms_ = 1000 + 500 * (v - 1);
    while (!state_.quit) turn();
    drill_end(console_, state_);
  }

 private:
  // Cell (x, y) of the grid stands at (y + 1, 6 + 2(x - 1)), a dot after it.
  static int cell_col(int x) { return kGridCol + 2 * (x - 1); }

  void show_grid(const LetterGrid& grid) {
    for (int y = 1; y <= grid.size().rows; ++y) {
      std::string row;
      for (int x = 1; x <= grid.size().columns; ++x) {
        row += grid.at(x, y);
        row += '.';
      }
      console_.write_at(y + 1, kGridCol, row);
    }
  }

  void reveal(const LetterGrid& grid, const std::string& target) {
    console_.set_colour(3);
    for (int k = 1; k <= static_cast<int>(target.size()); ++k) {
      const char letter[] = {target[static_cast<std::size_t>(k - 1)], ' '};
      console_.write_at(grid.word_y(k) + 1, cell_col(grid.word_x(k)), std::string_view(letter, 2));
    }
    pause_or_key(console_, 5000);
    console_.set_colour(1);
  }

  void turn() {
    const std::vector<std::string> words = draw_words(console_, kListSize);
    show_word_list(console_, state_, words);
    pause_or_key(console_, shown_ms_);
    hide_word_list(console_, state_, words);
    const std::string& target = words[static_cast<std::size_t>(console_.random_below(kListSize))];
    const LetterGrid grid(target, level_, [this](int n) { return console_.random_below(n); });
    show_grid(grid);
    show_answer_dots(console_, kAnswerRow, kAnswerBase + 2, static_cast<int>(target.size()));
    ++state_.asked;
    state_.answer.clear();
    TurnClock turn_clock;
    turn_clock.start();
    // One confirmation a turn: the answer must be the whole target word.
    const bool timed_out = run_turn(console_, state_, turn_clock, kAnswerBase, kTimeLimit, [&] {
      if (state_.answer == target) {
        feedback_right(console_, state_);
      } else {
        feedback_wrong(console_, state_);
      }
      return true;
    });
    if (timed_out) feedback_timeout(console_, state_);
    if (!state_.quit) reveal(grid, target);
    for (int y = 1; y <= grid.size().rows; ++y) {
      console_.write_at(y + 1, kGridCol, std::string(static_cast<std::size_t>(2 * grid.size().columns), ' '));
    }
    for (int k = 1; k <= static_cast<int>(target.size()); ++k) console_.write_at(kAnswerRow, kAnswerBase + 2 * k, " ");
    write_asked(console_, state_);
  }

  Console& console_;
  DrillState state_;
  int level_ = 1;
  int shown_ms_ = 0;
};

}  // namespace

int play_word_grid(Console& console) { return WordGrid(console).play(); }

}  // namespace alir
