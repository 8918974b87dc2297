// The web page's program: plays the page's program in the canvas, again and
// again, and offers the page a replay of a key script on the virtual clock
// (as --replay does) and the meaning of a tap on the picture. The word list
// is web/word_list.cpp's.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "console/backend/key_script.h"
#include "console/backend/replay.h"
#include "console/backend/script_origin.h"
#include "console/event_log.h"
#include "console/exit_status.h"
#include "console/font.h"
#include "console/screen_text.h"
#include "web/bridge.h"
#include "web/browser_backend.h"
#include "web/page_journal.h"
#include "web/word_list.h"
#include ALIR_PAGE_HEADER

namespace {

constexpr const char* kFolder = "/alir";  // the page's current folder: MOTLST is there

alir::Session* live = nullptr;  // the session of the program in the canvas
alir::BrowserBackend* live_backend = nullptr;

// Where the program in the canvas is: the session reads the end of a step
// all along it (a key wait's runs up to a second), but the step has reached
// only the moment the page's clock stands for.
alir::VirtualMs live_now() { return std::min(live->now(), live_backend->clock_now()); }
bool ended = false;  // the program has ended; a key starts it again

const alir::ProgramBuild kProgram{ALIR_PAGE_PROGRAM, ALIR_VERSION};

// A run of the program in the canvas, kept as --record and --log keep a
// window's: its keys as a key script that replays the run, with the header
// --record writes, and its event log. What comes after the program's end
// (the end screen, the key that starts it again) belongs to no run.
class RunRecord final : public alir::KeyRecorder {
 public:
  explicit RunRecord(int start_time) : writer_(start_time) {}
  alir::EventLog* log() { return &log_; }
  void record_keys_of(alir::Session& session) {
    session_ = &session;
    session.set_key_recorder(this);
  }
  void record(alir::VirtualMs at, alir::KeyStroke key) override {
    if (ended_) return;
    if (header_.empty()) header_ = header();
    script_ += writer_.key(at, key);
  }
  // The run ended at t, leaving screen.
  void end(alir::VirtualMs t, const alir::Screen& screen) {
    if (header_.empty()) header_ = header();
    script_ += writer_.end(t);
    log_text_ = log_out_.str();
    screen_ = alir::screen_as_text(screen);
    ended_ = true;
  }
  // The key script of the run up to now, or to its end.
  std::string script(alir::VirtualMs now) const {
    const std::string head = header_.empty() ? header() : header_;
    if (ended_) return head + script_;
    alir::KeyScriptWriter writer = writer_;
    return head + script_ + writer.end(now);
  }
  std::string log_text() const { return ended_ ? log_text_ : log_out_.str(); }
  // The screen the run left; empty while it runs.
  const std::string& end_screen() const { return screen_; }

 private:
  // As a recording's: written at the first key, with the lists in use then.
  std::string header() const { return writer_.header(alir::run_origin(*session_, kProgram)); }

  const alir::Session* session_ = nullptr;
  alir::KeyScriptWriter writer_;
  std::string header_;
  std::string script_;
  std::ostringstream log_out_;
  alir::EventLog log_{log_out_};
  std::string log_text_;
  std::string screen_;
  bool ended_ = false;
};
RunRecord* record = nullptr;  // the run in the canvas, or the last one

struct ScriptRun {
  std::string screen;
  std::string errors;
};
ScriptRun last_run;
std::string last_text;

// A page has nothing to go back to: the end of the program says so on the
// picture, in French (code page 437), and how to start it again.
void show_end(alir::Console& console, int code) {
  console.text_mode(40);
  console.set_colour(15, 1);
  console.clear_screen();
  const auto line = [&](int row, std::string_view text) {
    console.move_cursor(row, 1 + (40 - static_cast<int>(text.size())) / 2);
    console.write_text(text);
  };
  line(10, code == 0 ? "Vous avez quitt\x82 les jeux." : "Le programme s'est arr\x88t\x82.");
  if (code != 0) line(11, "(code " + std::to_string(code) + ")");
  line(14,
       "Touchez l'\x82"
       "cran ou tapez une touche");
  line(15, "pour revenir au menu.");
  console.hide_cursor();
  console.flush_frame();
}

}  // namespace

extern "C" {

const char* alir_page_program() { return ALIR_PAGE_PROGRAM; }

// Runs a key script into a fresh run of the program, on the virtual clock,
// as `--replay FILE --screen -` does; gives the exit status.
int alir_run_script(const char* text) {
  last_run = {};
  std::ostringstream errors;
  alir::KeyScript script;
  try {
    script = alir::parse_key_script(text);
  } catch (const alir::ScriptError& e) {
    last_run.errors = std::string("script: ") + e.what() + "\n";
    return alir::kExitUsage;
  }
  alir::ReplayOptions options;
  options.errors = &errors;
  options.program = kProgram;
  const alir::ReplayResult result = alir::run_replay(ALIR_PAGE_ENTRY, std::move(script), options);
  last_run.screen = alir::screen_as_text(result.screen);
  last_run.errors = errors.str();
  return result.status;
}

const char* alir_script_screen() { return last_run.screen.c_str(); }
const char* alir_script_errors() { return last_run.errors.c_str(); }

// What a tap on the text cell row, col (from 1) of the picture types, as
// the page queues it (page::kPcKeys, without its letter): the program's
// answer on its screen (at_once: its lines are tall enough for a finger), a
// key on the end screen; "" for nothing.
const char* alir_tap_keys(int row, int col, int at_once) {
  std::vector<alir::KeyStroke> keys;
  if (ended) {
    keys.push_back({' ', 0});
  } else if (live) {
    keys = ALIR_PAGE_TAP_KEYS(live->screen(), {row, col, at_once != 0});
  }
  last_text.clear();
  for (const alir::KeyStroke key : keys) {
    if (!last_text.empty()) last_text += ' ';
    last_text += std::to_string(key.code) + ',' + std::to_string(key.scan);
  }
  return last_text.c_str();
}

// What the menu shows changed (the word list, the browser's answer on the
// storage): the menu's key that draws it again, typed once the menu waits
// for a key (a game started meanwhile never gets it).
void alir_menu_changed() {
  if (live_backend) live_backend->type_when_waiting(ALIR_PAGE_REDRAW_KEY, ALIR_PAGE_MENU_SHOWN);
}

// The program in the canvas: its screen as text and its virtual clock.
const char* alir_live_screen() {
  last_text = live ? alir::screen_as_text(live->screen()) : std::string();
  return last_text.c_str();
}
double alir_live_ms() { return live ? static_cast<double>(live_now()) : -1; }

// The run in the canvas (or the last one): its key script, its event log
// and the screen it left (empty while it runs).
const char* alir_recorded_script() {
  last_text = record ? record->script(live ? live_now() : 0) : std::string();
  return last_text.c_str();
}
const char* alir_run_log() {
  last_text = record ? record->log_text() : std::string();
  return last_text.c_str();
}
const char* alir_run_end_screen() { return record ? record->end_screen().c_str() : ""; }

// The 8x8 glyphs, 8 bytes a character, for reading the canvas back.
const std::uint8_t* alir_font() { return alir::font8x8()[0].data(); }

}  // extern "C"

int main() {
  ::mkdir(kFolder, 0755);
  if (::chdir(kFolder) != 0 || alir_use_shipped_word_list() == 0) return alir::kExitFailed;
  for (;;) {
    alir::BrowserBackend backend;
    RunRecord run(backend.start_time_of_day());
    alir::Session session(backend, run.log());
    run.record_keys_of(session);
    live = &session;
    live_backend = &backend;
    record = &run;
    alir::page::program_started();
    const alir::GameOutcome outcome = alir::run_game(session, ALIR_PAGE_LIVE_ENTRY);
    run.end(session.now(), session.screen());
    const std::string note =
        outcome.kind == alir::GameOutcome::Kind::chained ? "chain " + outcome.program : outcome.error;
    ended = true;
    alir::page::program_ended(outcome.code, note.c_str());
    {
      alir::Console console(session);
      show_end(console, outcome.code);
      backend.hold_until_key();
    }
    ended = false;
    live = nullptr;
    live_backend = nullptr;
    record = nullptr;
  }
}
