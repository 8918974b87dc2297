// The teacher's page, opened with the teacher's key on "QUI JOUE ?" and
// "QUELLE CLASSE ?", never from the children's menu: Q there ends the suite.
#pragma once

#include <cstdint>

#include "classroom/class_identity.h"
#include "console/console.h"

namespace alir {

// The teacher's key: F10, a scan code (the key's code is 0).
inline constexpr std::uint8_t kTeacherScan = keys::kScanF1 + 9;

// Shows the page of the class (none before one is chosen) until ESC comes
// back; Q ends the suite.
void teacher_page(Console& console, const ClassIdentity* identity);

}  // namespace alir
