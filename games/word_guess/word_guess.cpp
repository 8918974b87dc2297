#include "games/word_guess/word_guess.h"

#include <cmath>
#include <memory>
#include <string>

#include "console/messages.h"
#include "frame/word_list.h"
#include "games/word_guess/hiding_patterns.h"
#include "games/word_guess/passage.h"
#include "games/word_guess/word_rules.h"

namespace alir {
namespace {

using namespace word_guess;

class WordGuess {
 public:
  explicit WordGuess(Console& console) : console_(console) {}

  int play() {
    console_.set_wrap_rule(WrapRule::exercise);
    intro();
    open_word_list();
    for (;;) turn();
  }

 private:
  KeyStroke wait_key_polling(bool draw_random) {
    return draw_random ? console_.poll_until_key_drawing() : console_.poll_until_key();
  }

  void intro() {
    console_.graphics_mode();
    console_.set_background(1);
    console_.select_palette(0);
    console_.draw_box(0, 0, 319, 199, 2);
    console_.write_line_at(2, 8, "9eme JEU DE LECTURE");
    console_.draw_line(0, 24, 319, 24, 2);
    console_.draw_line(0, 140, 319, 140, 2);
    console_.write_line_at(8, 8, "Vous allez tenter de deviner");
    console_.write_line_at(9, 2, "le mot que la machine essaie de vous");
    console_.write_line_at(10, 2, "cacher...");
    console_.write_line_at(15, 2, "Vous pourrez quitter le jeu en entrant");
    console_.write_line_at(16, 2, "le mot STOP ...");
    console_.write_line_at(23, 2, "Appuyez sur une touche --> ");
    console_.move_cursor(23, 29);
    console_.hide_cursor();
    // The discarded draws, one a pass, make each run's words differ.
    if (wait_key_polling(true).code == keys::kCtrlA) {
      console_.clear_screen();
      console_.end_program(GameEnd::escape);
    }
  }

  void open_word_list() {
    auto opened = DataFile::open(console_, kWordListFile, DataFile::Mode::update);
    if (!opened.file) {
      console_.move_cursor(24, 2);
      console_.write_text("Le fichier MOTLST ne s'ouvre pas.");
      console_.stop_on_error(
          opened.error, format(tr("word_guess: cannot open the word list MOTLST in the current folder: %1 (error %2)"),
                               {DataFile::error_meaning(opened.error, DataFile::Mode::update, opened.refused),
                                std::to_string(opened.error)}));
    }
    file_ = std::move(opened.file);
  }

  // Record n from 1; bytes past the end of the file read as 0.
  std::string read_word(int n) const {
    std::string record(kRecordSize, '\0');
    file_->read_at(static_cast<std::size_t>(kRecordSize) * static_cast<std::size_t>(n - 1), record.data(),
                   record.size());
    return word_of_record(record);
  }

  void turn() {
    console_.clear_screen();
    console_.set_background(7);
    console_.select_palette(1);
    const int n = static_cast<int>(std::floor(kDrawnRecords * console_.random_unit())) + 1;
    word_ = read_word(n);
    console_.write_line(word_);
    const Image image = console_.capture_image(0, 0, 79, 7);
    console_.fill_box(0, 0, 320, 240, 2);
    draw_hiding_pattern(console_, static_cast<int>(std::floor(kPatternCount * console_.random_unit())) + 1);
    pass_word(console_, image, draw_passage_plan(console_));
    const std::string answer = read_answer();
    judge(answer);
  }

  std::string read_answer() {
    console_.set_background(0);
    console_.beep();
    console_.fill_box(0, 160, 320, 200, 1);
    console_.write_line_at(22, 7, " Quel mot as-tu vu? ");
    std::string answer;
    for (;;) {
      const int column = kAnswerColumn + static_cast<int>(answer.size());
      console_.move_cursor(22, column);
      const KeyStroke key = wait_key_polling(false);
      switch (apply_answer_key(answer, key)) {
        case AnswerKey::enter:
          return answer;
        case AnswerKey::erased:
          console_.write_line_at(22, column - 1, " ");
          break;
        case AnswerKey::typed:
          console_.write_line(answer.substr(answer.size() - 1));
          break;
        case AnswerKey::refused:
          console_.beep();
          break;
        case AnswerKey::ignored:
          break;
      }
    }
  }

  void judge(const std::string& answer) {
    switch (judge_answer(answer, word_)) {
      case Verdict::stop:
        end_screen();
      case Verdict::right:
        console_.reporter().verdict(AnswerVerdict::right);
        ++right_;
        console_.write_line_at(22, 4, "BIEN . Bravo                       ");
        break;
      case Verdict::wrong:
        console_.reporter().verdict(AnswerVerdict::wrong);
        ++wrong_;
        console_.move_cursor(22, 4);
        console_.write_text("Erreur. Il s'agissait de ");
        console_.write_line(word_);
        break;
    }
    console_.move_cursor(24, 7);
    console_.write_text("Appuie sur une touche");
    wait_key_polling(false);
  }

  [[noreturn]] void end_screen() {
    console_.clear_screen();
    console_.move_cursor(11, 2);
    console_.write_text("Nombre de bonnes  reponses  :");
    console_.write_number(right_);
    console_.write_line("");
    console_.move_cursor(12, 2);
    console_.write_text("Nombre de fausses reponses  :");
    console_.write_number(wrong_);
    console_.write_line("");
    console_.reporter().result({.right = right_, .wrong = wrong_});
    console_.write_line_at(23, 2, "appuie sur une touche ");
    wait_key_polling(false);
    file_->close();
    console_.end_program(GameEnd::normal);
  }

  Console& console_;
  std::unique_ptr<DataFile> file_;
  std::string word_;
  int right_ = 0;
  int wrong_ = 0;
};

}  // namespace

int play_word_guess(Console& console) { return WordGuess(console).play(); }

}  // namespace alir
