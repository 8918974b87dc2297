#include "games/phrase_rebuild/phrase_rebuild.h"

#include <string>
#include <string_view>

#include "games/phrase_rebuild/group_entry.h"
#include "games/phrase_rebuild/placement.h"
#include "games/phrase_rebuild/sentence_source.h"

namespace alir {
namespace {

using phrase::kEntryBase;
using phrase::kEntryRow;
using phrase::kGroupCount;

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The entry line of the first group has one dot more than the others.
const std::string kFirstDots = " " + std::string(23, '.');
const std::string kLaterDots = " " + std::string(22, '.');
constexpr int kEntryWidth = 24;

class PhraseRebuild {
 public:
  explicit PhraseRebuild(Console& console) : console_(console) {}

  int play() {
    console_.set_wrap_rule(WrapRule::exercise);
    sentences_ = phrase::game_sentences(console_);
    rules_screen();
    title_screen();
    for (;;) sentence();
  }

 private:
  void write_line_at(int row, int col, int fg, std::string_view text) {
    console_.set_colour(fg, 0);
    console_.write_line_at(row, col, text);
  }

  // The long texts wrap at column 40; the title does not fit in the eight
  // columns left at (1, 33) and so lands at (2, 1).
  void rules_screen() {
    console_.clear_screen();
    console_.text_mode(40);
    console_.set_colour(3, 0);
    console_.write_line_at(1, 33, "A L I R 6");
    console_.write_line_at(3, 30, "REGLES");
    write_line_at(5, 1, 4, "Le but de cet exercice est :");
    write_line_at(7, 1, 2, "D'aider l'ordinateur a reconstituer une phrase");
    write_line_at(9, 1, 2, "a partir de groupes de mots isoles.");
    write_line_at(11, 1, 4, "Pour ce faire :");
    write_line_at(13, 1, 2, " Entrez la phrase qui vous semble        correspondre.");
    write_line_at(15, 1, 3, " ATTENTION :");
    write_line_at(16, 1, 2, " Respectes les Majuscules et les         Minuscules.");
    write_line_at(20, 1, 3, "Bon courage !  Appuie sur une touche");
    if (next_key() == KeyStroke{keys::kEscape, 0}) console_.end_program(GameEnd::escape);
  }

  void title_screen() {
    console_.clear_screen();
    console_.graphics_mode();
    draw_frame();
    console_.write_line_at(10, 15, "A L I R 6");
    console_.write_line_at(13, 10, "Exercice de Lecture");
    console_.write_line_at(15, 6, "- Appuyez sur une touche -");
    console_.write_line_at(22, 12, "ESC pour Quitter");
    next_key();  // ESC too only goes on
    console_.write_line_at(10, 15, blanks(9));
    console_.write_line_at(15, 6, blanks(26));
    console_.write_line_at(13, 10, blanks(19));
    console_.write_line_at(22, 12, blanks(16));
    console_.write_line_at(10, 6, "Retrouve la phrase contenant");
    console_.write_line_at(12, 6, "les groupes de mots suivants");
    console_.write_line_at(14, 2, "Return  pour terminer la phrase");
    console_.count_pause(1500);
  }

  KeyStroke next_key() { return console_.poll_until_key(); }

  // The large box holds the groups, the bottom ones the time, the entry
  // line and the count of groups found.
  void draw_frame() {
    console_.clear_screen();
    console_.draw_box(0, 0, 298, 153, 2);
    console_.draw_box(50, 155, 253, 190, 3);
    console_.draw_box(0, 155, 48, 190, 1);
    console_.draw_box(255, 155, 298, 190, 1);
    console_.draw_box(3, 3, 295, 151, 1);
    console_.write_line_at(21, 2, "Temps");
    console_.write_line_at(21, 34, "Gain");
  }

  void sentence() {
    found_ = 0;
    time_count_ = 0;
    console_.write_line_at(12, 6, blanks(28));
    console_.write_line_at(10, 6, blanks(28));
    console_.write_line_at(14, 2, blanks(35));
    console_.write_line_at(kEntryRow, kEntryBase, kFirstDots);
    console_.seed_random();
    const phrases::Groups& s = sentences_[next_];
    next_ = (next_ + 1) % sentences_.size();
    std::array<int, kGroupCount> lengths{};
    for (std::size_t k = 0; k < lengths.size(); ++k) lengths[k] = static_cast<int>(s[k].size());
    const auto places = phrase::place_groups(lengths, [this] { return console_.random_unit(); });
    for (std::size_t k = 0; k < places.size(); ++k) console_.write_line_at(places[k].row, places[k].col, s[k]);

    for (std::size_t k = 0; k < places.size(); ++k) {
      if (k > 0) {
        console_.write_line_at(kEntryRow, kEntryBase, blanks(kEntryWidth));
        console_.write_line_at(kEntryRow, kEntryBase, kLaterDots);
      }
      if (phrase::enter_group(console_, lengths[k], time_count_) != s[k]) {
        wrong(s);
        return;
      }
      ++found_;
      console_.move_cursor(23, 33);
      console_.write_number(found_);
      console_.write_line("/4");
      console_.write_line_at(places[k].row, places[k].col, blanks(lengths[k]));
    }
    perfect();
  }

  // The clock of the sentence, as written under "Temps".
  void report(AnswerVerdict verdict) { console_.reporter().verdict(verdict, phrase::shown_time(time_count_)); }

  void perfect() {
    console_.write_line_at(kEntryRow, kEntryBase, "P A R F A I T");
    report(AnswerVerdict::right);
    time_count_ = 0;
    console_.count_pause(1000);
    console_.write_line_at(kEntryRow, kEntryBase, blanks(kEntryWidth));
    draw_frame();
    console_.count_pause(200);
  }

  void wrong(const phrases::Groups& s) {
    console_.write_line_at(kEntryRow, kEntryBase, blanks(kEntryWidth));
    console_.write_line_at(kEntryRow, kEntryBase, " F A U X ");
    report(AnswerVerdict::wrong);
    time_count_ = 0;
    console_.beep();
    console_.count_pause(1000);
    console_.write_line_at(kEntryRow, kEntryBase, blanks(kEntryWidth));
    console_.count_pause(500);
    draw_frame();
    console_.write_line_at(5, 2, "---- LA PHRASE ETAIT CELLE CI ----");
    for (int k = 0; k < kGroupCount; ++k) console_.write_line_at(8 + 2 * k, 3, s[static_cast<std::size_t>(k)]);
    console_.count_pause(2500);
    draw_frame();
    draw_frame();
    console_.count_pause(200);
  }

  Console& console_;
  std::vector<phrases::Groups> sentences_;
  std::size_t next_ = 0;  // the sentence that comes next
  int found_ = 0;
  int time_count_ = 0;
};

}  // namespace

int play_phrase_rebuild(Console& console) { return PhraseRebuild(console).play(); }

}  // namespace alir
