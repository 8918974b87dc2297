// The web page's program: plays the page's program in the canvas, again and
// again, and offers the page a replay of a key script on the virtual clock
// (as --replay does) and the check of a teacher's word list.
#include <emscripten.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "console/backend/browser_backend.h"
#include "console/backend/key_script.h"
#include "console/backend/replay.h"
#include "console/font.h"
#include "console/screen_text.h"
#include "tools/motlst_records.h"
#include ALIR_PAGE_HEADER

namespace {

constexpr const char* kFolder = "/alir";  // the page's current folder: MOTLST is there

alir::Session* live = nullptr;  // the session of the program in the canvas

struct ScriptRun {
  std::string screen;
  std::string errors;
};
ScriptRun last_run;
std::string last_text;

// clang-format off
EM_JS(void, page_program_ended, (int code, const char* error), {
  Module.alirPage.programEnded(code, UTF8ToString(error));
});
// clang-format on

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* alir_page_program() { return ALIR_PAGE_PROGRAM; }

// Runs a key script into a fresh run of the program, on the virtual clock,
// as `--replay FILE --screen -` does; gives the exit status.
EMSCRIPTEN_KEEPALIVE int alir_run_script(const char* text) {
  last_run = {};
  std::ostringstream errors;
  alir::KeyScript script;
  try {
    script = alir::parse_key_script(text);
  } catch (const alir::ScriptError& e) {
    last_run.errors = std::string("script: ") + e.what() + "\n";
    return 2;
  }
  alir::ReplayOptions options;
  options.errors = &errors;
  const alir::ReplayResult result = alir::run_replay(ALIR_PAGE_ENTRY, std::move(script), options);
  last_run.screen = alir::screen_as_text(result.screen);
  last_run.errors = errors.str();
  return result.status;
}

EMSCRIPTEN_KEEPALIVE const char* alir_script_screen() { return last_run.screen.c_str(); }
EMSCRIPTEN_KEEPALIVE const char* alir_script_errors() { return last_run.errors.c_str(); }

// Checks a word list as `motlst check` does and gives its report; a list
// with no problem becomes the MOTLST of the session, any other is left out.
EMSCRIPTEN_KEEPALIVE const char* alir_load_word_list(const char* name, const char* bytes, int size) {
  const std::string data(bytes, static_cast<std::size_t>(size));
  last_text = alir::motlst::check_report(name, alir::motlst::check_records(data));
  if (last_text.empty()) {
    std::ofstream out("MOTLST", std::ios::binary | std::ios::trunc);
    out << data;
    if (!out.flush()) last_text = std::string(name) + ": cannot be written as MOTLST\n";
  }
  return last_text.c_str();
}

// The program in the canvas: its screen as text and its virtual clock.
EMSCRIPTEN_KEEPALIVE const char* alir_live_screen() {
  last_text = live ? alir::screen_as_text(live->screen()) : std::string();
  return last_text.c_str();
}
EMSCRIPTEN_KEEPALIVE double alir_live_ms() { return live ? static_cast<double>(live->now()) : -1; }

// The 8x8 glyphs, 8 bytes a character, for reading the canvas back.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* alir_font() { return alir::font8x8()[0].data(); }

}  // extern "C"

int main() {
  if (::chdir(kFolder) != 0) return 1;
  for (;;) {
    alir::BrowserBackend backend;
    alir::Session session(backend);
    live = &session;
    const alir::GameOutcome outcome = alir::run_game(session, ALIR_PAGE_ENTRY);
    const std::string note =
        outcome.kind == alir::GameOutcome::Kind::chained ? "chain " + outcome.program : outcome.error;
    page_program_ended(outcome.code, note.c_str());
    backend.hold_until_key();
    live = nullptr;
  }
}
