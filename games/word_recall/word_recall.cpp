#include "games/word_recall/word_recall.h"

#include <optional>
#include <string>
#include <vector>

#include "frame/drill_frame.h"
#include "frame/word_list.h"

namespace alir {
namespace {

constexpr RuleLines kRules{"  VOUS DEVEZ VOUS SOUVENIR DES MOTS ",  "  D' UNE LISTE  QUI  APPARAIT UN   ",
                           "  INSTANT,  ENSUITE  VOUS  DEVEZ    ",  "  RETROUVER CES MOTS EN TEMPS LIMITE.",
                           "  VOUS GAGNEZ 1 POINT PAR MOT TROUVE.", "                                    ",
                           "                                    ",  "                                    ",
                           "                                    "};
constexpr LevelQuestion kLevels{
    .prompt = "Quel est votre niveau (DE 1 A 9) ? _", .highest = 9, .offset = 9, .outside = 8, .hint = true};
constexpr DrillOpening kOpening{
    .maker = " ORVEL  PRESENTE ", .title = " A  L  I  R  5 ", .title_col = 13, .rules = kRules, .levels = kLevels};
constexpr int kAnswerBase = 8;
constexpr PanelBox kFoundBox{150, 10, 265, 100};

class WordRecall {
 public:
  explicit WordRecall(Console& console) : console_(console) {}

  int play() {
    const int v = drill_opening(console_, state_, kOpening);
    length_ = 10 - v;
    shown_ms_ = 1000 * (v + 1);
    limit_ = v + 20;
    while (!state_.quit) turn();
    drill_end(console_, state_);
  }

 private:
  // The first position of the text in the list, from 1.
  std::optional<int> search(const std::string& text) const {
    for (std::size_t i = 0; i < words_.size(); ++i) {
      if (words_[i] == text) return static_cast<int>(i) + 1;
    }
    return std::nullopt;
  }

  void show_list(int colour) {
    console_.set_colour(colour);
    show_word_list(console_, state_, words_);
  }

  void reset_answer_dots() {
    for (int k = 1; k <= kAnswerMax; ++k) console_.write_at(kAnswerRow, kAnswerBase + 2 * k, ".");
    write_asked(console_, state_);
  }

  const std::string& word(int i) const { return words_[static_cast<std::size_t>(i - 1)]; }

  void turn() {
    state_.answer.clear();
    words_ = draw_words(console_, length_);
    show_list(1);
    pause_or_key(console_, shown_ms_);
    hide_word_list(console_, state_, words_);
    show_answer_dots(console_, kAnswerRow, 10, kAnswerMax);
    TurnClock turn_clock;
    turn_clock.start();
    found_ = 0;
    state_.asked += length_;
    write_asked(console_, state_);
    const bool timed_out = run_turn(console_, state_, turn_clock, kAnswerBase, limit_, [this] { return judge(); });
    if (timed_out) feedback_timeout(console_, state_);
    if (!search(state_.answer)) {
      console_.set_colour(3);
      show_list(3);
      pause_or_key(console_, 5000);
      hide_word_list(console_, state_, words_);
      for (int i = 1; i <= length_; ++i) console_.write_at(2 + i, 20, std::string(word(i).size(), ' '));
      erase_drill_box(console_, state_, kFoundBox);
      console_.set_colour(1);
    }
    reset_answer_dots();
  }

  // Enter: the answer is looked up in the whole list; the turn ends when as
  // many answers were right as the list holds words.
  bool judge() {
    if (const auto p = search(state_.answer)) {
      feedback_right(console_, state_, [&] {
        draw_drill_box(console_, state_, kFoundBox);
        console_.write_at(2 + *p, 20, word(*p));
      });
      ++found_;
    } else {
      feedback_wrong(console_, state_);
    }
    state_.answer.clear();
    state_.last_key = 0;
    reset_answer_dots();
    return found_ == length_;
  }

  Console& console_;
  DrillState state_;
  std::vector<std::string> words_;
  int length_ = 0;
  int shown_ms_ = 0;
  int limit_ = 0;
  int found_ = 0;
};

}  // namespace

int play_word_recall(Console& console) { return WordRecall(console).play(); }

}  // namespace alir
