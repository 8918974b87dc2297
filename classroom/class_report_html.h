// The teacher's report: the class overview as one self-contained HTML page
// in French (its style inline, a small SVG chart per trend, nothing fetched),
// printed on A4: the class at a glance on the first page, then a page per
// child. Each child's row and cell carry the figures as data- attributes, so
// that a check can read them back.
#pragma once

#include <string>
#include <string_view>

#include "classroom/class_overview.h"
#include "journal/csv_export.h"

namespace alir {

struct ClassReport {
  std::string class_name;  // as classe.txt names it
  const ClassOverview* overview = nullptr;
  GameTitle title;    // a game's name in the report, by its program's name
  bool last = false;  // the last report, when the class is closed
};

std::string class_report_html(const ClassReport& report);

// Text for HTML: & < > " and ' as references, so that a name from a file is
// only ever text.
std::string html_text(std::string_view text);

}  // namespace alir
