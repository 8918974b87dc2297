/*
 * Shows ten numbered words, then after a pause one of them spaced out below, and judges the
 * position typed for it. The drill frame runs the opening, the timed answer and the ending over
 * one shared DrillState, while the class keeps the current list and target. The level fixes the
 * pause and the time limit once, before the first turn. Turns follow one another until the state
 * says quit, and the list is drawn over whatever the turn before left on the screen.
 */
#include "games/word_locate/word_locate.h"

#include <string>
#include <vector>

#include "frame/drill_frame.h"
#include "frame/word_list.h"
#include "games/word_locate/answer_position.h"

namespace alir {
namespace {

constexpr RuleLines kRules{"  VOUS DEVEZ TRES RAPIDEMENT TROUVER", "  LA POSITION D'UN MOT DANS UNE    ",
                           "  LISTE QUI RESTE AFFICHEE.         ", "  DES QU'UN MOT APPARAIT,VOUS DEVEZ",
                           "  LE CHERCHER DANS LA LISTE ET TAPER", "  LE CHIFFRE QUI PRECEDE CE MOT.    ",
                           "  CHAQUE FOIS QUE VOUS AVEZ TROUVE  ", "  LA BONNE POSITION DANS LE TEMPS   ",
                           "  LIMITE, VOUS GAGNEZ 1 POINT.      "};
constexpr LevelQuestion kLevels{
    .prompt = "Quel est votre niveau (DE 1 A 20) ? _", .highest = 20, .offset = 20, .outside = 19, .hint = true};
constexpr DrillOpening kOpening{
    .maker = " ORVEL  PRESENTE ", .title = " A  L  I  R  8 ", .title_col = 13, .rules = kRules, .levels = kLevels};
constexpr int kListSize = 10;
constexpr int kAnswerBase = 10;

class WordLocate {
 public:
  explicit WordLocate(Console& console) : console_(console) {}

  int play() {
    const int v = drill_opening(console_, state_, kOpening);
    // v is 0 at level 20, which gives 500 ms and a limit of 2; v 19, the value for an entry
    // outside the range, gives 10000 ms and 21.
    pause_ms_ = 500 * (v + 1);
    limit_ = v + 2;
    while (!state_.quit) turn();
    drill_end(console_, state_);
  }

 private:
  const std::string& word(int i) const { return words_[static_cast<std::size_t>(i - 1)]; }

  void show_row(int i) {
    console_.write_at(2 + i, 2, std::to_string(i));
    console_.write_at(2 + i, 5, word(i));
  }

  // The words equal to the target stand out in colour 3.
  void show_solution() {
    draw_drill_box(console_, state_, kListBox);
    for (int i = 1; i <= kListSize; ++i) {
      // Rows with other words are not rewritten and keep the colour 1 they got in turn().
      if (word(i) != target_) continue;
      console_.set_colour(3);
      show_row(i);
      console_.set_colour(1);
    }
    pause_or_key(console_, 2000);
    hide_word_list(console_, state_, words_, 3);
  }

  // Right when the typed number is a place of the list holding the target
  // word, whichever of its places it is.
  bool right_answer() const {
    const int p = answer_position(state_.answer);
    // The range tests come first because word(p) indexes the list; unreadable text arrives as 0
    // and stops at p >= 1.
    return p >= 1 && p <= kListSize && word(p) == target_;
  }

  void turn() {
    words_ = draw_words(console_, kListSize);
    draw_drill_box(console_, state_, kListBox);
    for (int i = 1; i <= kListSize; ++i) show_row(i);
    target_ = word(console_.random_below(kListSize) + 1);
    pause_or_key(console_, pause_ms_);
    // Each letter takes two cells, so CHAT needs 8 blanks to wipe it.
    const std::string blanks(2 * target_.size(), ' ');
    std::string spread;
    for (char c : target_) spread += std::string{c, ' '};
    console_.write_at(15, 10, spread);
    show_answer_dots(console_, kAnswerRow, kAnswerBase + 2, 2);
    ++state_.asked;
    state_.answer.clear();
    TurnClock turn_clock;
    turn_clock.start();
    const bool timed_out = run_turn(console_, state_, turn_clock, kAnswerBase, limit_, [&] {
      if (right_answer()) {
        feedback_right(console_, state_);
      } else {
        feedback_wrong(console_, state_);
      }
      // One confirmed answer ends the turn, right or wrong.
      return true;
    });
    if (timed_out) feedback_timeout(console_, state_);
    // Typing the word itself instead of its number leaves the list up into
    // the next turn.
    if (!state_.quit && state_.answer != target_) {
      console_.write_at(15, 10, blanks);
      show_solution();
    }
    // Needed when the solution was skipped, on quitting or with the word itself typed; otherwise
    // the row is blank already.
    console_.write_at(15, 10, blanks);
    console_.write_at(kAnswerRow, 12, "  ");
    console_.write_at(kAnswerRow, 14, "  ");
    write_asked(console_, state_);
  }

  Console& console_;
  DrillState state_;
  std::vector<std::string> words_;
  std::string target_;
  int pause_ms_ = 0;
  int limit_ = 0;
};

}  // namespace

int play_word_locate(Console& console) { return WordLocate(console).play(); }

}  // namespace alir
