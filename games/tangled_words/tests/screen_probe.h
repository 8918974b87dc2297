// A headless console for unit tests of what the game draws, and a way to
// read text back from its screen.
#pragma once

#include <sstream>
#include <string>

#include "console/backend/headless_backend.h"
#include "console/console.h"
#include "console/screen_text.h"

namespace alir::tangled::testing {

class ScreenProbe {
 public:
  ScreenProbe() : backend_(parse_key_script(""), 12 * 3600, {}, errors_), session_(backend_), console_(session_) {
    console_.set_wrap_rule(WrapRule::exercise);
    console_.graphics_mode();
  }

  Console& console() { return console_; }

  // The len characters of the screen from (row, col); blanks stay blanks.
  std::string text_at(int row, int col, int len) const {
    const ScreenText text = read_screen(session_.screen());
    const std::u32string& line = text.rows[static_cast<std::size_t>(row - 1)];
    std::string out;
    for (int i = 0; i < len; ++i) out += static_cast<char>(line[static_cast<std::size_t>(col - 1 + i)]);
    return out;
  }

  bool row_blank(int row) const { return text_at(row, 1, 40) == std::string(40, ' '); }

 private:
  std::ostringstream errors_;
  HeadlessBackend backend_;
  Session session_;
  Console console_;
};

}  // namespace alir::tangled::testing
