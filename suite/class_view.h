// The class view on the device, for the teacher: the class overview
// (classroom/class_overview.h) on the 80-column text screen, in pages: the
// class at a glance, what to look at (who has not played this week, who
// seems stuck, sessions dated in the future, names off the roster), then a
// page a child. PgDn, Right or Down: the next page; PgUp, Left or Up: the one
// before; ESC goes back, Q ends the suite. Never reached from the children's
// menu.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "classroom/class_overview.h"
#include "console/console.h"

namespace alir {

// Each page's 22 lines between the title row and the keys row.
inline constexpr int kClassViewLines = 22;

struct ClassViewLine {
  int colour = 0;  // text-mode foreground
  std::string text;
};
struct ClassViewPage {
  std::string title;
  std::vector<ClassViewLine> lines;  // at most kClassViewLines
};

// The pages, as shown: what the screen test and the view itself read.
std::vector<ClassViewPage> class_view_pages(const ClassOverview& overview);

// Until ESC (or Q); the class's name heads every page.
void show_class_view(Console& console, const ClassOverview& overview, std::string_view class_name);

}  // namespace alir
