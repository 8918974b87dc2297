#include "games/series_spot/series_spot.h"

#include <string>

#include "frame/exercise_frame.h"
#include "games/series_spot/series_rules.h"

namespace alir {
namespace {

using namespace series_spot;

constexpr TitleText kTitle{" DEUXIEME JEU DE LECTURE ",
                           " *********************************",
                           {"VOUS DEVREZ TROUVEZ LES NUMEROS", "DES DEUX SERIES INVERSEES PARMI",
                            "DES SERIES DE LETTRES OU DE", "CHIFFRES . EXEMPLE : ABCD ET DCBA."},
                           "VALIDATION : ENTREE ",
                           "QUITTER : ESC "};

// ESC while typing numbers hands over to the suite's menu program.
constexpr std::string_view kMenuProgram = "MENU.EXE";

// The texts of the answer bar.
constexpr TextAt kSeriesQuestion{kAnswerBarRow, 10, " La serie  inversee "};
constexpr TextAt kNumberQuestion{kAnswerBarRow, 10, "Le nombre cite  1 fois "};
constexpr TextAt kLetterQuestion{kAnswerBarRow, 10, "LA LETTRE citee 1 fois "};
constexpr int kQuestionCol = 10;
constexpr TextAt kLetterBlanks{kAnswerBarRow, 36, "  "};
constexpr int kAnswerCol = 37;  // the typed digit p (from 1) at kAnswerCol - 1 + p
constexpr TextAt kAnswerMark{kAnswerBarRow, kAnswerCol, "?"};
constexpr TextAt kBravo{kAnswerBarRow, 15, "BRAVO"};
constexpr TextAt kSorry{kAnswerBarRow, 10, "DESOLE"};
constexpr TextAt kItWas{kAnswerBarRow, 19, "C'EST"};
constexpr TextAt kSorryItWas{kAnswerBarRow, 10, "DESOLE   C'EST "};

constexpr int kNumberLimit = 50;  // the number answer closes at T = 50
constexpr int kLetterLimit = 50;  // the letter answer closes when T is above it
constexpr int kDigitsMax = 4;
constexpr int kPoints = 25;

enum class Answer { judged, results };

class SeriesSpot {
 public:
  explicit SeriesSpot(Console& console) : console_(console) {}

  [[noreturn]] void play() {
    play_exercises(
        console_, kTitle, [this] { run(); }, [this] { results_screen(console_, kSeriesSpotResults, totals_); });
  }

 private:
  RandomBelow draws() {
    return [this](int n) { return console_.random_below(n); };
  }

  // One run: the nine exercises; ends where the results screen is due.
  void run() {
    screen_reset(console_);
    totals_ = {};
    marks_.fill(false);
    for (const Exercise& exercise : kExercises) {
      const Answer answer = exercise.single ? single_exercise(exercise.letters) : series_exercise(exercise);
      if (answer == Answer::results) return;
      if (wait_to_continue(console_) == Continue::results) return;
    }
  }

  Answer series_exercise(const Exercise& exercise) {
    const SeriesDraw draw = draw_series(exercise, draws());
    for (const SeriesPlace& place : series_places(exercise.layout)) {
      console_.move_cursor(place.row, place.number_col);
      console_.write_field(place.j, 2);
      console_.write_at(place.row, place.series_col, " " + draw.series[static_cast<std::size_t>(place.j)] + " ");
    }
    answer_bar(console_, kSeriesSpotAnswerBar);
    console_.write_at(kSeriesQuestion);
    const std::optional<std::string> typed = number_answer();
    if (!typed) return Answer::results;
    report(names_pair(*typed, draw.a, draw.b));
    if (names_pair(*typed, draw.a, draw.b)) {
      right();
    } else {
      console_.write_at(kSorry);
      console_.write_at(kItWas);
      console_.write_number(draw.a);
      console_.write_text("et");
      console_.write_number(draw.b);
    }
    close_answer();
    return Answer::judged;
  }

  Answer single_exercise(bool letters) {
    if (!letters) free_marks(marks_, 10, 35);
    const std::array<std::string, 26> entries = single_entries(!letters, marks_, draws());
    if (!letters) free_marks(marks_, 1, 25);
    const std::array<int, 25> order = single_order(marks_, draws());
    std::size_t cell = 0;
    for (const int col : kSingleCols) {
      for (const int row : kSingleRows) console_.write_at(row, col, entries[static_cast<std::size_t>(order[cell++])]);
    }
    draw_grid_rules(console_, letters ? kSingleLetterRules : kSingleNumberRules);
    const std::string& single = entries[13];
    if (letters) {
      letter_answer(single[0]);
      return Answer::judged;
    }
    answer_bar(console_, kSeriesSpotAnswerBar);
    console_.write_at(kNumberQuestion);
    const std::optional<std::string> typed = number_answer();
    if (!typed) return Answer::results;
    report(*typed == single.substr(1));
    if (*typed == single.substr(1)) {
      right();
    } else {
      console_.write_at(kSorryItWas);
      console_.write_text(single);
    }
    close_answer();
    return Answer::judged;
  }

  // Up to four digits in columns 37 to 40; gives them at Enter or at the
  // time limit, nothing on Ctrl+L (the results are due).
  std::optional<std::string> number_answer() {
    console_.write_at(kAnswerMark);
    answer_clock_ = {};
    std::string typed;
    int p = 1;
    for (;;) {
      const std::optional<KeyStroke> key = answer_clock_.poll(console_, kNumberLimit);
      const int code = key && !key->extended() ? key->code : -1;
      if (code == keys::kBackspace && p > 1) {
        --p;
        typed.pop_back();
        console_.write_at(kAnswerBarRow, kAnswerCol - 1 + p, " ");
      }
      if (code == keys::kEscape) back_to_menu();
      if (code == keys::kEnter || answer_clock_.steps == kNumberLimit) break;
      if (code == keys::kCtrlL) return std::nullopt;
      answer_clock_.tick(console_);
      if (code < '0' || code > '9' || p > kDigitsMax) continue;
      console_.write_at(kAnswerBarRow, kAnswerCol - 1 + p, std::string(1, static_cast<char>(code)));
      typed += static_cast<char>(code);
      ++p;
    }
    console_.write_at(kAnswerBarRow, kQuestionCol, std::string(23, ' '));
    return typed;
  }

  void letter_answer(char single) {
    answer_bar(console_, kSeriesSpotAnswerBar);
    console_.write_at(kLetterQuestion);
    console_.write_at(kAnswerMark);
    answer_clock_ = {};
    std::optional<char> letter;
    for (;;) {
      const std::optional<KeyStroke> key = answer_clock_.poll(console_, kLetterLimit);
      const int code = key && !key->extended() ? key->code : -1;
      if (code == keys::kEscape) console_.end_program(GameEnd::escape);
      if (answer_clock_.steps > kLetterLimit) break;
      answer_clock_.tick(console_);
      if (code == keys::kEnter) break;
      if (code == keys::kBackspace) {
        console_.write_at(kLetterBlanks);
      } else if (code >= 'A' && code <= 'Z') {
        letter = static_cast<char>(code);
        console_.write_at(kAnswerBarRow, kAnswerCol, std::string(1, *letter));
      }
    }
    console_.write_at(kAnswerBarRow, kQuestionCol, std::string(22, ' '));
    report(letter == single);
    if (letter == single) {
      right();
    } else {
      console_.write_at(kSorryItWas);
      console_.write_text(std::string(1, single));
    }
    close_answer();
  }

  [[noreturn]] void back_to_menu() {
    console_.reporter().end(GameEnd::escape);
    console_.chain_program(kMenuProgram);
  }

  void report(bool right) {
    console_.reporter().verdict(right ? AnswerVerdict::right : AnswerVerdict::wrong, answer_clock_.steps);
  }

  void right() {
    console_.write_at(kBravo);
    totals_.gain += kPoints;
  }

  void close_answer() {
    totals_.perte += answer_clock_.steps;
    score_strip(console_, kSeriesSpotStrip, totals_);
  }

  Console& console_;
  ExerciseTotals totals_;
  AnswerClock answer_clock_;
  UsedMarks marks_{};
};

}  // namespace

int play_series_spot(Console& console) { SeriesSpot(console).play(); }

}  // namespace alir
