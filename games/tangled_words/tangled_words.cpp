#include "games/tangled_words/tangled_words.h"

#include <optional>
#include <string>

#include "frame/exercise_frame.h"
#include "games/tangled_words/level_plans.h"
#include "games/tangled_words/puzzle.h"
#include "games/tangled_words/word_tables.h"

namespace alir {
namespace {

using namespace tangled;

constexpr TextAt kTitle[] = {
    {2, 4, "  TROISIEME JEU DE LECTURE "},
    {4, 4, " **********************************"},
    {6, 5, "VOUS DEVREZ TROUVEZ LES MOTS"},
    {8, 5, "ENCHEVETRES PAR GROUPES DE 2 OU 3."},
    {10, 5, "LORSQUE VOUS PENSEZ AVOIR TROUVE,"},
    {12, 5, "TAPER ENTREE, ET INDIQUER LES"},
    {14, 5, "NUMEROS CORRESPONDANTS ."},
    {16, 5, "EXEMPLE : MOTS 10 ET 12 , TAPER"},
    {18, 5, "1012 OU 1210 ."},
    {20, 5, "VALIDATION : ENTREE"},
    {22, 5, "QUITTER : ESC"},
};

constexpr TextAt kLevels[] = {
    {8, 11, "1"}, {8, 15, " DEBUTANT "}, {11, 11, "2"}, {11, 15, " INITIE  "}, {14, 11, "3"}, {14, 15, " CHAMPION "},
};

// The display phase ends when T passes this, the answer phase when T passes
// one less.
constexpr int kDisplayLimit = 60;
constexpr int kAnswerLimit = 59;
constexpr int kAnswerMax = 16;
constexpr int kAnswerRow = 23;
constexpr int kAnswerBase = 14;  // digit P goes to column 14 + P
constexpr int kRightPoints = 50;

// The character of a key, or nothing for no key and for keys without one.
std::optional<std::uint8_t> key_char(const std::optional<KeyStroke>& key) {
  if (!key || key->extended()) return std::nullopt;
  return key->code;
}

bool is_digit(std::optional<std::uint8_t> c) { return c && *c >= '0' && *c <= '9'; }

class TangledWords {
 public:
  explicit TangledWords(Console& console) : console_(console) {}

  int play() {
    console_.set_wrap_rule(WrapRule::exercise);
    console_.graphics_mode();
    console_.draw_box(10, 10, 310, 180, 1);
    for (const TextAt& line : kTitle) console_.write_line_at(line.row, line.col, line.text);
    check_word_count(console_, kWordCount);
    tables_ = fill_word_tables();
    title_wait();
    for (;;) {
      level_screen();
      results_screen(console_, kTangledWordsResults, totals_, level_);
    }
  }

 private:
  void title_wait() {
    for (;;) {
      // One discarded draw a pass, so later draws depend on the wait.
      const auto c = key_char(console_.poll_until_key_drawing());
      if (c == keys::kEscape) console_.end_program(GameEnd::escape);
      if (c == keys::kEnter) return;
    }
  }

  // Returns when the results screen is due: after a level run, or on Ctrl+L
  // during the review.
  void level_screen() {
    for (;;) {
      console_.clear_screen();
      console_.draw_box(48, 34, 224, 142, 1);
      for (const TextAt& line : kLevels) console_.write_line_at(line.row, line.col, line.text);
      for (;;) {
        const KeyStroke key = console_.poll_until_key_drawing();
        level_ = key_digit_value(key);
        const auto c = key_char(key);
        if (c == keys::kEscape) {
          console_.clear_screen();
          console_.end_program(GameEnd::escape);
        }
        if (c == keys::kEnter) {
          if (review() == Continue::results) return;
          break;
        }
        if (level_ < 1 || level_ > 3) continue;
        console_.reporter().level(level_);
        level_run();
        return;
      }
    }
  }

  Continue review() {
    console_.clear_screen();
    for (const WordTable* table : {&tables_.six, &tables_.eight, &tables_.nine}) {
      show_word_table(console_, *table);
      if (wait_to_continue(console_) == Continue::results) return Continue::results;
    }
    return Continue::next;
  }

  void level_run() {
    totals_ = {};
    clock_ = {};
    console_.clear_screen();
    for (PuzzleKind kind : level_plan(level_)) {
      if (!play_puzzle(kind)) return;
      clock_.steps = 0;
      if (wait_to_continue(console_) == Continue::results) return;
    }
  }

  // False when Ctrl+L abandons the puzzle for the results screen.
  bool play_puzzle(PuzzleKind kind) {
    puzzle_ = draw_puzzle(kind, [this] { return console_.random_unit(); });
    show_puzzle(console_, tables_, puzzle_);
    answer_bar(console_, kTangledWordsAnswerBar);
    if (!display_phase()) return false;
    show_word_table(console_, tables_.of_length(kind_info(kind).length));
    clock_.passes = 0;
    std::string answer;
    if (!answer_phase(answer)) return false;
    evaluate(answer);
    return true;
  }

  bool display_phase() {
    for (;;) {
      const auto c = key_char(clock_.poll(console_, kDisplayLimit));
      if (clock_.steps > kDisplayLimit) break;
      clock_.tick(console_);
      if (c == keys::kEscape) console_.end_program(GameEnd::escape);
      if (c == keys::kEnter) break;
      if (c == keys::kCtrlL) return false;
    }
    console_.clear_screen();
    return true;
  }

  bool answer_phase(std::string& answer) {
    console_.write_line_at(kAnswerRow, 15, "?");
    int p = 1;
    for (;;) {
      const auto c = key_char(clock_.poll(console_, kAnswerLimit));
      if (c == keys::kEscape) console_.end_program(GameEnd::escape);
      if (c == keys::kEnter || clock_.steps > kAnswerLimit) return true;
      if (c == keys::kBackspace) {
        if (--p < 1) {
          p = 1;
        } else {
          answer.pop_back();
          console_.write_line_at(kAnswerRow, kAnswerBase + p, " ");
        }
        continue;
      }
      if (c == keys::kCtrlL) return false;
      clock_.tick(console_);
      if (!is_digit(c)) continue;
      if (p > kAnswerMax) {
        p = kAnswerMax + 1;
        continue;
      }
      const char digit = static_cast<char>(*c);
      console_.write_line_at(kAnswerRow, kAnswerBase + p, std::string_view(&digit, 1));
      answer += digit;
      ++p;
    }
  }

  void evaluate(const std::string& answer) {
    totals_.perte += clock_.steps;
    console_.write_line_at(kAnswerRow, 8, std::string(24, ' '));
    const bool right = clock_.steps <= kAnswerLimit && !answer.empty() && is_accepted(puzzle_, answer);
    console_.reporter().verdict(right ? AnswerVerdict::right : AnswerVerdict::wrong, clock_.steps);
    if (right) {
      console_.write_line_at(kAnswerRow, 15, "BRAVO");
      totals_.gain += kRightPoints;
    } else {
      console_.write_line_at(kAnswerRow, 10, "DESOLE");
      console_.write_line_at(21, 17, answer);
      console_.write_line_at(kAnswerRow, 17, "C'EST" + puzzle_.correction);
    }
    answer_bar(console_, kTangledWordsAnswerBar);
    score_strip(console_, kTangledWordsStrip, totals_);
  }

  Console& console_;
  WordTables tables_;
  ExerciseTotals totals_;
  AnswerClock clock_;
  Puzzle puzzle_;
  int level_ = 0;
};

}  // namespace

int play_tangled_words(Console& console) { return TangledWords(console).play(); }

}  // namespace alir
