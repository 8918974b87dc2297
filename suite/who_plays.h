// "QUI JOUE ?" with a class: its children's names in two columns with their
// signs, numbered, and the guest; and "QUELLE CLASSE ?" first when the
// device serves more than one class. A child chooses by number and Enter or
// by the arrows and Enter, never types a name; nothing is chosen at first.
// The teacher's key opens the teacher's page.
#pragma once

#include <optional>
#include <vector>

#include "classroom/class_identity.h"
#include "classroom/pupil.h"
#include "console/console.h"
#include "console/screen_text.h"
#include "suite/menu_screen.h"
#include "suite/teacher_page.h"

namespace alir {

// A class as the device serves it: its identity and its children.
struct ClassRoll {
  ClassIdentity identity;
  std::vector<Pupil> pupils;
};

// The child chosen (or the guest); none when ESC goes back to the choice of
// the class, which it does only when back is true.
std::optional<Pupil> who_plays(Console& console, const ClassRoll& roll, bool back, const TeacherKey& teacher);

// The class chosen among them (the first ten), by its place.
std::size_t which_class(Console& console, const std::vector<ClassRoll>& classes, const TeacherKey& teacher);

// What a tap types on "QUI JOUE ?" or "QUELLE CLASSE ?" (as menu_keys_at
// says): on an entry, its number, which marks it, and Entrée when it was
// marked already or the tap chooses at once.
menu_screen::TapKeys choice_keys_at(const ScreenText& text, const menu_screen::Tap& tap);

}  // namespace alir
