#include "games/letter_pair/letter_pair.h"

#include <string>
#include <string_view>

#include "console/messages.h"
#include "frame/drill_frame.h"
#include "frame/word_list.h"
#include "games/letter_pair/banner.h"
#include "games/letter_pair/scroll_line.h"

namespace alir {
namespace {

constexpr RuleLines kRules{"  TU DOIS RETROUVER DEUX LETTRES DANS", "  UNE  LISTE  DE  MOTS  QUI DEFILE ET",
                           "  APPUYER SUR UNE TOUCHE DES QUE CES",  "  DEUX LETTRES APPARAISSENT  DANS LA",
                           "  FENETRE.                          ",  "  TU MARQUES UN POINT A CHAQUE BONNE",
                           "  REPONSE.                          ",  "                                    ",
                           "                                    "};
constexpr LevelQuestion kLevels{
    .prompt = "Quel est ton niveau (DE 1 A 20) ? _", .highest = 20, .offset = 20, .outside = 20, .hint = false};
constexpr PanelBox kScrollBox{0, 40, 319, 110};
constexpr int kMessageMs = 2000;

class LetterPair {
 public:
  explicit LetterPair(Console& console) : console_(console) {}

  int play() {
    opening_screen();
    drill_rules(console_, state_, "REGLE DU JEU", kRules);
    if (state_.quit) drill_end(console_, state_);
    drill_start(console_, state_);
    reset_score(state_);
    speed_ = level_prompt(console_, state_, kLevels);
    status_panel(console_, state_, false, kScrollBox);
    console_.set_colour(2);
    console_.write_at(9, 19, "+--+");
    console_.write_at(11, 19, "+--+");
    console_.set_colour(3);
    store_ = load_word_store(console_);
    if (!store_has_pair(store_)) no_pair_stop();
    while (!state_.quit) turn();
    drill_end(console_, state_);
  }

 private:
  // The banner in three colours over a rising tone of 30 notes, 190 to 480 Hz.
  void opening_screen() {
    // The banner needs 80 columns: any other screen in force gives way to
    // the 80-column text screen.
    if (console_.screen_mode() == ScreenMode::text80) {
      console_.clear_screen();
    } else {
      console_.text_mode(80);
    }
    int d = 600;
    for (int colour : {13, 14, 15}) {
      console_.set_colour(colour, 0);
      for (int i = 0; i < kBannerRows; ++i) console_.write_at(10 + i, 20, banner_line(i));
      for (int note = 0; note < 10; ++note) {
        d -= 10;
        console_.sound_tone(780 - d);
        console_.pause_ms(100);
      }
    }
    console_.silence_tone();
    console_.set_colour(3, 0);
    console_.pause_ms(2000);
    drop_waiting_keys(console_);
  }

  // No turn could ever find a pair, so none is started.
  [[noreturn]] void no_pair_stop() {
    console_.write_at(kAnswerRow, 10, "MOTLST sans paire");
    console_.stop_on_error(
        kUnusableList,
        format(tr("letter_pair: %1: no word among the first 299 records has two letters"), {kWordListFile}));
  }

  // The seconds last written under TEMPS in this turn.
  int shown_seconds() const { return seconds_ > 0 ? seconds_ - 1 : 0; }

  void drop_keys_after_message() {
    if (drop_waiting_keys(console_)) state_.quit = true;
  }

  void turn() {
    first_step_ = true;
    hits_ = 0;
    // Eleven words without a pair in the places looked at are drawn again.
    do {
      line_ = scroll_line(store_, draw_record_numbers(console_));
    } while (!pair_possible(line_));
    pair_ = choose_pair(line_, [this](int n) { return console_.random_below(n); });
    count_ = pair_count(line_, pair_);
    seconds_ = 0;
    steps_ = 0;
    console_.write_at(20, 10, "RECHERCHES [ " + pair_ + " ]");
    do {
      step();
      step();
      // A pair standing three times in a row can be caught on both steps
      // between two tests: the hits then pass the count, and the turn still ends.
    } while (hits_ < count_ && !state_.quit);
  }

  void step() {
    const std::string_view line(line_);
    console_.write_at(8, 2, line.substr(0, 38));
    console_.write_at(10, 2, line.substr(38, kWindow - 1 - 38));
    console_.set_colour(2);
    console_.write_text(line.substr(kWindow - 1, 2));
    console_.set_colour(3);
    console_.write_text(line.substr(kWindow + 1, kShownLength - kWindow - 1));
    if (first_step_) {
      console_.pause_ms(2000);
      first_step_ = false;
    }
    const std::string window(line.substr(kWindow - 1, 2));
    rotate_line(line_);
    if (console_.key_waiting()) {
      judge(window);
    } else if (window == pair_) {
      too_late();
    }
    if (++steps_ == 5) {
      steps_ = 0;
      console_.write_at(kAnswerRow, 3, std::to_string(seconds_) + " ");
      ++seconds_;
    }
    console_.pause_ms(20 * speed_);
  }

  // All waiting keys make one judgement of the window just drawn.
  void judge(const std::string& window) {
    if (drop_waiting_keys(console_)) {
      state_.quit = true;
      return;
    }
    console_.reporter().verdict(window == pair_ ? AnswerVerdict::right : AnswerVerdict::wrong, shown_seconds());
    if (window == pair_) {
      ++state_.gained;
      ++hits_;
      console_.write_at(kAnswerRow, 10, "C'EST BIEN !!!");
    } else {
      console_.write_at(kAnswerRow, 10, "Non, Recommencez");
    }
    ++state_.asked;
    write_score(console_, state_);
    console_.pause_ms(kMessageMs);
    console_.write_at(kAnswerRow, 10, std::string(17, ' '));
    drop_keys_after_message();
  }

  void too_late() {
    console_.reporter().verdict(AnswerVerdict::late, shown_seconds());
    ++state_.asked;
    write_score(console_, state_);
    console_.write_at(kAnswerRow, 10, "Trop tard !!! ");
    console_.pause_ms(kMessageMs);
    drop_keys_after_message();
    console_.write_at(kAnswerRow, 10, std::string(14, ' '));
  }

  Console& console_;
  DrillState state_;
  WordStore store_;
  int speed_ = 20;
  std::string line_;
  std::string pair_;
  int count_ = 0;
  int hits_ = 0;
  bool first_step_ = true;
  int seconds_ = 0;
  int steps_ = 0;
};

}  // namespace

int play_letter_pair(Console& console) { return LetterPair(console).play(); }

}  // namespace alir
