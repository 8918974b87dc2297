// The teacher's page, opened with the teacher's key on "QUI JOUE ?" and
// "QUELLE CLASSE ?", never from the children's menu: the class view of the
// class chosen, where Q ends the suite.
#pragma once

#include <cstdint>
#include <functional>

#include "classroom/class_identity.h"
#include "classroom/class_overview.h"
#include "console/console.h"
#include "console/screen_text.h"
#include "suite/menu_screen.h"

namespace alir {

// The teacher's key: F10, a scan code (the key's code is 0).
inline constexpr std::uint8_t kTeacherScan = keys::kScanF1 + 9;

// Opens the teacher's page, until ESC comes back.
using TeacherKey = std::function<void()>;

// The class view of the class (suite/class_view.h), made as the page opens;
// without an overview (before a class is chosen), a page that offers Q and
// ESC alone.
void teacher_page(Console& console, const ClassIdentity* identity, const ClassOverview* overview);

// What a tap types on the page without an overview (as menu_keys_at says).
menu_screen::TapKeys teacher_keys_at(const ScreenText& text, const menu_screen::Tap& tap);

}  // namespace alir
