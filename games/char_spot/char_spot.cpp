#include "games/char_spot/char_spot.h"

#include <string>

#include "frame/exercise_frame.h"
#include "games/char_spot/char_rules.h"

namespace alir {
namespace {

using namespace char_spot;

constexpr TitleText kTitle{" PREMIER JEU DE LECTURE  ",
                           " **********************************",
                           {"CE JEU CONSISTE A DETECTER AU PLUS", "VITE LA PRESENCE D'UN CARACTERE ,",
                            "LETTRE OU CHIFFRE , DANS UN ", "ENSEMBLE DE CARACTERES ANALOGUES ."},
                           "POUR VALIDER : ENTREE",
                           "POUR QUITTER : ESC "};

constexpr std::array<TextAt, 8> kLevelMenu{{
    {5, 12, " 1 "},
    {9, 12, " 3 "},
    {13, 12, " 6 "},
    {17, 12, " 8 "},
    {5, 17, "exercice"},
    {9, 17, "exercices"},
    {13, 17, "exercices"},
    {17, 17, "exercices"},
}};

// The texts of the answer bar.
constexpr TextAt kCountQuestion{kAnswerBarRow, 13, "COMBIEN DE "};
constexpr TextAt kNumberPairQuestion{kAnswerBarRow, 9, "LE NOMBRE repete 2 fois"};
constexpr TextAt kLetterPairQuestion{kAnswerBarRow, 9, "LA LETTRE repetee 2 fois"};
constexpr int kQuestionCol = 9;
constexpr std::size_t kQuestionWidth = 24;
constexpr int kAnswerCol = 37;  // the typed digit p (from 1) at kAnswerCol - 1 + p
constexpr TextAt kAnswerMark{kAnswerBarRow, kAnswerCol, "?"};
constexpr TextAt kAnswerBlanks{kAnswerBarRow, kAnswerCol, "   "};
constexpr TextAt kBravo{kAnswerBarRow, 17, "BRAVO"};
constexpr TextAt kSorry{kAnswerBarRow, 12, "DESOLE"};
constexpr TextAt kItWas{kAnswerBarRow, 20, "C'EST "};
constexpr TextAt kSorryItWas{kAnswerBarRow, 12, "DESOLE   C'EST "};

constexpr int kTimeLimit = 60;
constexpr int kPoints = 25;

// How an answer ended.
enum class Answer { judged, results };

class CharSpot {
 public:
  explicit CharSpot(Console& console) : console_(console) {}

  [[noreturn]] void play() {
    play_exercises(
        console_, kTitle, [this] { run(); },
        [this] { results_screen(console_, kCharSpotResults, totals_, recommended_level(level_, totals_.score())); });
  }

 private:
  int random_below(int n) { return console_.random_below(n); }
  RandomBelow draws() {
    return [this](int n) { return random_below(n); };
  }

  // One run: the level menu, then the exercises; ends where the results
  // screen is due.
  void run() {
    level_menu();
    for (int i = 0; i < level_; ++i) {
      if (exercise(kExercises[static_cast<std::size_t>(i)]) == Answer::results) return;
      if (wait_to_continue(console_) == Continue::results) return;
    }
  }

  void level_menu() {
    screen_reset(console_);
    totals_ = {};
    number_pair_ = false;
    console_.draw_box(50, 10, 260, 170, 1);
    for (const TextAt& text : kLevelMenu) console_.write_at(text);
    for (;;) {
      const KeyStroke key = console_.poll_until_key();
      if (!key.extended() && key.code == keys::kEscape) console_.end_program(GameEnd::escape);
      const int value = key_digit_value(key);
      if (value == 1 || value == 3 || value == 6 || value == 8) {
        level_ = value;
        console_.reporter().level(level_);
        break;
      }
    }
    screen_reset(console_);
    marks_.fill(false);
  }

  Answer exercise(const Exercise& exercise) {
    switch (exercise.kind) {
      case Kind::count_digits:
      case Kind::count_letters:
        return count_exercise(*exercise.grid, exercise.kind == Kind::count_letters);
      case Kind::pair_letters:
        return letter_pair();
      case Kind::pair_numbers:
        return number_pair();
    }
    return Answer::judged;
  }

  Answer count_exercise(const CountGrid& grid, bool letters) {
    target_ = letters ? 65 + random_below(26) : random_below(10);
    count_ = 0;
    const std::vector<int> cells = fill_count_grid(grid, letters, draws());
    std::size_t i = 0;
    for (int c = 0; c < grid.cols; ++c) {
      for (int r = 0; r < grid.rows; ++r) {
        const int value = cells[i++];
        if (value == target_) ++count_;
        console_.move_cursor(grid.first_row + r * grid.row_step, grid.first_col + c * grid.col_step);
        if (letters) {
          console_.write_text(std::string{' ', static_cast<char>(value), ' '});
        } else {
          console_.write_number(value);
        }
      }
    }
    draw_grid_rules(console_, grid.rules);
    answer_bar(console_, kCharSpotAnswerBar);
    console_.write_at(kCountQuestion);
    if (target_ > 10) {
      console_.write_text(std::string(1, static_cast<char>(target_)));
    } else {
      console_.write_number(target_);
    }
    return digit_answer(expected_text(count_));
  }

  void fill_pair(int low) {
    const std::array<int, 25> cells = fill_pair_grid(low, target_, marks_, draws());
    std::size_t i = 0;
    for (const int col : kPairCols) {
      for (const int row : kPairRows) {
        const int value = cells[i++];
        console_.move_cursor(row, col);
        if (low == 10) {
          console_.write_number(value);
        } else {
          console_.write_text(std::string(1, static_cast<char>(value)));
        }
      }
    }
  }

  Answer number_pair() {
    target_ = 10 + random_below(kPairRange);
    fill_pair(10);
    draw_grid_rules(console_, kPairNumberRules);
    number_pair_ = true;
    answer_bar(console_, kCharSpotAnswerBar);
    console_.write_at(kNumberPairQuestion);
    return digit_answer(expected_text(target_));
  }

  Answer letter_pair() {
    target_ = 66 + random_below(kPairRange);
    fill_pair(66);
    draw_grid_rules(console_, kPairLetterRules);
    number_pair_ = false;
    answer_bar(console_, kCharSpotAnswerBar);
    console_.write_at(kLetterPairQuestion);
    console_.write_at(kAnswerMark);
    AnswerClock answer_clock;
    std::optional<char> letter;
    for (;;) {
      const std::optional<KeyStroke> key = answer_clock.poll(console_, kTimeLimit);
      answer_clock.write(console_);
      if (answer_clock.steps == kTimeLimit) break;
      answer_clock.advance();
      if (!key || key->extended()) continue;
      const std::uint8_t code = key->code;
      if (code == keys::kEscape) console_.end_program(GameEnd::escape);
      if (code == keys::kEnter) break;
      if (code == keys::kBackspace) {
        console_.write_at(kAnswerBlanks);
      } else if (code >= 'A' && code <= 'Z') {
        letter = static_cast<char>(code);
        console_.write_at(kAnswerBarRow, kAnswerCol, std::string(1, *letter));
      }
    }
    clear_question();
    console_.reporter().verdict(letter == target_ ? AnswerVerdict::right : AnswerVerdict::wrong, answer_clock.steps);
    if (letter && *letter == target_) {
      right();
    } else {
      console_.write_at(kSorryItWas);
      console_.write_text(std::string(1, static_cast<char>(target_)));
    }
    close_answer(answer_clock);
    return Answer::judged;
  }

  Answer digit_answer(const std::string& expected) {
    console_.write_at(kAnswerMark);
    AnswerClock answer_clock;
    DigitMatch match;
    for (;;) {
      const std::optional<KeyStroke> key = answer_clock.poll(console_, kTimeLimit);
      answer_clock.write(console_);
      if (answer_clock.steps == kTimeLimit) break;
      answer_clock.advance();
      if (!key || key->extended()) continue;
      const std::uint8_t code = key->code;
      if (code == keys::kEscape) console_.end_program(GameEnd::escape);
      if (code == keys::kEnter) break;
      if (code == keys::kCtrlL) return Answer::results;
      if (code == keys::kBackspace) {
        console_.write_at(kAnswerBlanks);
        match.reset();
      } else if (code >= '0' && code <= '9') {
        console_.write_at(kAnswerBarRow, kAnswerCol - 1 + match.p, std::string(1, static_cast<char>(code)));
        match.type(static_cast<char>(code), expected);
      }
    }
    clear_question();
    console_.reporter().verdict(match.right(expected) ? AnswerVerdict::right : AnswerVerdict::wrong,
                                answer_clock.steps);
    if (match.right(expected)) {
      right();
    } else {
      console_.write_at(kSorry);
      console_.write_at(kItWas);
      console_.write_number(number_pair_ ? target_ : count_);
    }
    close_answer(answer_clock);
    return Answer::judged;
  }

  void clear_question() { console_.write_at(kAnswerBarRow, kQuestionCol, std::string(kQuestionWidth, ' ')); }

  void right() {
    console_.write_at(kBravo);
    totals_.gain += kPoints;
  }

  void close_answer(const AnswerClock& answer_clock) {
    totals_.perte += answer_clock.steps;
    score_strip(console_, kCharSpotStrip, totals_);
  }

  Console& console_;
  ExerciseTotals totals_;
  int level_ = 0;
  bool number_pair_ = false;  // the exercise kind flag
  int target_ = 0;
  int count_ = 0;  // cells of the count grid that hold the target
  UsedMarks marks_{};
};

}  // namespace

int play_char_spot(Console& console) { CharSpot(console).play(); }

}  // namespace alir
