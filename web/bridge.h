// The contract between the program and the page, the program's side
// (web/bridge.js is the page's): its calls into the page, the exports the
// page calls, and the numbers and letters they pass. The JS of the calls is
// in bridge.cpp, each a call of the page's function of that name
// (Module.alirPage).
#pragma once

#include <emscripten.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace alir::page {

// What the speaker does.
enum class Speaker : int { tone = 0, silence = 1, beep = 2 };

// The first letter of a queued key says what the rest is.
inline constexpr char kTypedText = 't';   // text typed
inline constexpr char kCtrlLetter = 'c';  // a letter typed with Ctrl
inline constexpr char kNamedKey = 'd';    // the browser's name of a key without text
// Keys as the PC's codes, "code,scan" each, separated by blanks: what a tap
// on the picture types (alir_tap_keys).
inline constexpr char kPcKeys = 'k';

// The journal as the page gives it: first, when the browser refused its
// storage or emptied it, a line that says which ("U", why); then one line a
// player ("P", name), the last chosen first, then one line a session ("S",
// its fields), the oldest first. A session is passed to the page as its
// fields alone. The parts of a line are separated by tabs.
inline constexpr char kUnkeptLine = 'U';
inline constexpr std::string_view kRefused = "refused";
inline constexpr std::string_view kEmptied = "emptied";
inline constexpr char kPlayerLine = 'P';
inline constexpr char kSessionLine = 'S';
inline constexpr char kSeparator = '\t';

// --- the calls into the page
struct QueuedKey {
  std::string item;  // its kind's letter, then what it is
  double at;         // when it was typed, on the page's clock
};
// The next key queued, if any.
std::optional<QueuedKey> next_key();
// Sleeps ms, or until a key is queued.
void sleep_until_key(double ms);
void present(const std::uint8_t* rgba, int width, int height);
void speaker(Speaker what, int hz);
// Seconds since midnight, the page's local time.
int time_of_day();
// The status line: the program runs, or has ended (note: why, or "").
void program_started();
void program_ended(int code, const char* note);
// The journal, read from the browser's storage (waits for it).
std::string journal_read();
void journal_add(const std::string& session_fields);
void journal_choose(const std::string& player);
// The line under the picture: how to answer in the game being played, or ""
// for the menu's own hint.
void game_hint(const std::string& text);
// The class the page was opened for (waits for it): its files as fetched,
// each a name and its bytes (none without a class), and the class sessions
// this device kept, of every class, one a line.
struct ClassFiles {
  std::vector<std::pair<std::string, std::string>> files;
  std::vector<std::string> sessions;
};
ClassFiles class_read();
// The class read is in use (problem ""), or why not, in French.
void class_opened(const std::string& problem);
// A class session as it ends, as a line of those class_read gives.
void class_session_add(const std::string& line);
// A class session of a child forgotten in the class (oublis.txt): gone from
// the page's class sessions and from its journal (fields: as journal_add's).
void class_session_forget(const std::string& id, const std::string& session_fields);
// The label the teacher gave this device ("" until given).
std::string device_label();

}  // namespace alir::page

// --- the exports the page calls (Module._alir_*)
extern "C" {
// web/page_main.cpp: the program, a key-script replay, taps, the run in the canvas
EMSCRIPTEN_KEEPALIVE const char* alir_page_program();
EMSCRIPTEN_KEEPALIVE int alir_run_script(const char* text);
EMSCRIPTEN_KEEPALIVE const char* alir_script_screen();
EMSCRIPTEN_KEEPALIVE const char* alir_script_errors();
EMSCRIPTEN_KEEPALIVE const char* alir_tap_keys(int row, int col, int at_once);
EMSCRIPTEN_KEEPALIVE void alir_menu_changed();
EMSCRIPTEN_KEEPALIVE const char* alir_live_screen();
EMSCRIPTEN_KEEPALIVE double alir_live_ms();
EMSCRIPTEN_KEEPALIVE const char* alir_recorded_script();
EMSCRIPTEN_KEEPALIVE const char* alir_run_log();
EMSCRIPTEN_KEEPALIVE const char* alir_run_end_screen();
EMSCRIPTEN_KEEPALIVE const std::uint8_t* alir_font();
// web/word_list.cpp: the word list in use
EMSCRIPTEN_KEEPALIVE int alir_load_word_list(const char* name, const char* bytes, int size, int school);
EMSCRIPTEN_KEEPALIVE const char* alir_word_list_report();
EMSCRIPTEN_KEEPALIVE int alir_use_shipped_word_list();
// web/page_journal.cpp: the players' sessions as CSV; the browser's refusal to
// keep the page's storage for good
EMSCRIPTEN_KEEPALIVE const char* alir_journal_csv();
EMSCRIPTEN_KEEPALIVE void alir_storage_transient();
// web/page_class.cpp: the class's words as the list in use; this device's
// results file for the class
EMSCRIPTEN_KEEPALIVE int alir_load_class_word_list(const char* bytes, int size);
EMSCRIPTEN_KEEPALIVE const char* alir_class_results();
// web/page_class_view.cpp: the class view of results files a teacher chose
EMSCRIPTEN_KEEPALIVE int alir_class_view_add(const char* bytes, int size);
EMSCRIPTEN_KEEPALIVE const char* alir_class_view_html(const char* now);
}
