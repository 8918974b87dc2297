// What the menu says of the class folder when something is wrong with it:
// it cannot be reached, or one of its files has a bad line. Two lines of the
// menu's message rows, for the teacher; nothing when all is well.
#pragma once

#include <array>
#include <string>

#include "classroom/class_folder.h"

namespace alir {

std::array<std::string, 2> class_notice(const ClassFolder& read);

}  // namespace alir
