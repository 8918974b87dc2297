#include "suite/class_suite.h"

namespace alir {

int play_class_suite(Console& console, const std::vector<ClassRoll>& classes, const MenuParts& parts,
                     const ClassChosen& chosen, const ClassOverviewOf& overview_of) {
  if (classes.empty()) {
    return play_menu(console, parts.games, parts.report, parts.book, parts.list_line, parts.sentence_line, parts.unkept,
                     parts.notice);
  }
  const bool several = classes.size() > 1;
  for (;;) {
    const std::size_t k =
        several ? which_class(console, classes, [&console] { teacher_page(console, nullptr, nullptr); }) : 0;
    if (chosen) chosen(k);
    const ClassRoll& roll = classes[k];
    const TeacherKey teacher = [&] {
      if (overview_of) {
        const ClassOverview overview = overview_of(k);
        teacher_page(console, &roll.identity, &overview);
      } else {
        teacher_page(console, &roll.identity, nullptr);
      }
    };
    while (const auto pupil = who_plays(console, roll, several, teacher)) {
      if (parts.book) parts.book->choose(pupil->player);
      play_class_menu(console, *pupil, parts);
    }
  }
}

}  // namespace alir
