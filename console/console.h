// The PC console as a program uses it: text and graphics screens, keyboard,
// time, random numbers, speaker, files and the end of the program. Every
// operation the games call is a member of Console or of its reporter; a game
// is handed one, made for its run on the session (console/session.h), so
// that each program starts as at start-up, and never sees the session.
//
// Time is virtual: pause_ms(n) and count_pause(n) advance the clock by n ms,
// a poll_key() is one pass of a polling loop and advances it by 10 ms, and
// wait_key() advances it in such passes until a key comes. The backend turns
// virtual time into real time (a window) or runs it as fast as it can (a
// replay). A screen change always stays up for at least one frame.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/data_file.h"
#include "console/game_reporter.h"
#include "console/image.h"
#include "console/key.h"
#include "console/program_end.h"
#include "console/random.h"
#include "console/screen.h"
#include "console/session.h"

namespace alir {

// How write_text places a text that does not fit on the rest of its row.
enum class WrapRule {
  // Character by character: wrap after the last column, scroll below row 25.
  teletype,
  // The five exercise games: a text too long for the rest of the row, but not
  // for a whole row, starts on the next row.
  exercise,
};

// A text at a place of the screen: screen layouts are tables of these.
struct TextAt {
  int row, col;
  std::string_view text;
};

inline constexpr int kPollPassMs = 10;

class Console final : private ProgramTerminal {
 public:
  // The console of a program that starts now on the session; while it lives
  // the session's keys and frames are its own. When it goes away, what its
  // screen shows stays up: the screen goes back to the program that started
  // this one (the suite's menu), or to the session.
  explicit Console(Session& session);
  ~Console();
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // --- screen modes and text ------------------------------------------
  void text_mode(int width);  // 40 or 80 columns, cleared, cursor (1, 1)
  void graphics_mode();       // 320x200, pixels 0, background black, palette 1
  void clear_screen();
  ScreenMode screen_mode() const { return screen_.mode(); }
  // Changes with every change of the screen, so that a loop can tell when
  // what it wrote is still what is shown.
  std::uint64_t screen_version() const { return screen_.version(); }
  int columns() const { return screen_.columns(); }
  void move_cursor(int row, int col);
  int cursor_row() const { return row_; }
  int cursor_col() const { return col_; }
  // Text mode: fg 0-15 (16-31 blinking), bg 0-7. Graphics: fg modulo 4.
  void set_colour(int fg, int bg);
  void set_colour(int fg);
  void set_wrap_rule(WrapRule rule) { wrap_rule_ = rule; }
  // Codes 7 (bell), 8 (one column left), 10 (line feed) and 13 (column 1)
  // act; every other code is shown.
  void write_text(std::string_view s);
  void write_line(std::string_view s);
  // write_text at (row, col): the cursor stays after the text.
  void write_at(int row, int col, std::string_view s);
  void write_at(const TextAt& text) { write_at(text.row, text.col, text.text); }
  // write_line at (row, col): the cursor goes on to column 1 of the next row,
  // which scrolls the screen up when the text was on the last row.
  void write_line_at(int row, int col, std::string_view s);
  void write_line_at(const TextAt& text) { write_line_at(text.row, text.col, text.text); }
  // A blank or "-", the shortest decimal form (7 significant digits), a blank.
  void write_number(double x);
  // n right-aligned in width columns.
  void write_field(int n, int width);
  void hide_cursor() { cursor_hidden_ = true; }

  // --- graphics ---------------------------------------------------------
  // Pixel values 1-3 show: p 0 green, red, brown; 1 cyan, magenta, light
  // grey; 2 and 3 the bright forms. Also makes 3 the text colour.
  void select_palette(int p);
  void set_background(int colour);  // 0-15, shown for pixel value 0
  void set_pixel(int x, int y, int k);
  void line_to(int x, int y, int k);  // from the pen; the pen moves there
  void draw_line(int x1, int y1, int x2, int y2, int k);
  void draw_box(int x1, int y1, int x2, int y2, int k);  // top, right, bottom, left
  void fill_box(int x1, int y1, int x2, int y2, int k);
  // Outline; aspect below 1: x radius r, y radius r * aspect; otherwise
  // y radius r, x radius r / aspect.
  void draw_ellipse(int x, int y, int r, double aspect, int k);
  void draw_ellipse(int x, int y, int r, int k) { draw_ellipse(x, y, r, 5.0 / 6.0, k); }
  // Fills with f the 4-connected region holding (x, y), bounded by colour b.
  void flood_fill(int x, int y, int f, int b);
  Image capture_image(int x1, int y1, int x2, int y2) const;
  void xor_image(int x, int y, const Image& image);

  // --- keyboard -----------------------------------------------------------
  using ProgramTerminal::key_waiting;
  // The next code; a key without a character gives 0, then its scan code.
  std::uint8_t wait_key();
  // One pass of a polling loop: nothing, or a whole key.
  std::optional<KeyStroke> poll_key();
  // A whole key, as poll_key() in a loop until it gives one.
  KeyStroke poll_until_key();
  // The same with one discarded random draw a pass, for a game whose later
  // draws depend on how long it waited.
  KeyStroke poll_until_key_drawing();
  // As poll_key() in a loop, at most n times, until it gives a key: the key
  // (or none) and how many passes ran.
  struct PolledKey {
    std::optional<KeyStroke> key;
    int passes = 0;
  };
  PolledKey poll_key_for(int n);
  // poll_key() for a loop whose passes without a key only count_pass():
  // up to n such passes run as one key wait, each counted, then the pass
  // that brings a key, or the one after them, is a poll_key().
  template <class CountPass>
  std::optional<KeyStroke> poll_key_counting(int n, CountPass count_pass) {
    if (n <= 0) return poll_key();
    const PolledKey polled = poll_key_for(n);
    for (int i = 1; i < polled.passes; ++i) count_pass();
    if (polled.key) return polled.key;
    count_pass();
    return poll_key();
  }
  // A line typed with echo (Backspace erases a character, ESC the line,
  // Enter ends it), read as a decimal integer. A line that is not one, or
  // does not fit in 16 bits, reads as 0.
  int read_number();

  // --- time, random numbers, speaker ------------------------------------------
  // The virtual clock: ms since the session started.
  VirtualMs now() const { return session_.now(); }
  void pause_ms(int n);
  void count_pause(int n);
  // Ticks of 1 ms, at most n, until a key is waiting (none when one already
  // is), as pause_ms(1) in a loop that looks at the keyboard after each:
  // gives how many ticks ran.
  int pause_until_key(int n);
  // Seconds since midnight, in ticks of 1/18.2065 s.
  double clock_seconds() const;
  double random_unit() { return random_.next_unit(); }
  int random_below(int n);
  void seed_random();
  void sound_tone(int hz);
  void silence_tone();
  void beep();  // 800 Hz for 0.25 s, in the background

  // --- files and the end of the program ----------------------------------------
  // Sound off, files closed, the start-up screen mode restored.
  [[noreturn]] void end_program();
  // The same, reporting how the game ended first.
  [[noreturn]] void end_program(GameEnd how);
  [[noreturn]] void chain_program(std::string_view name);
  // Stops on an error: the message goes to standard error as well.
  [[noreturn]] void stop_on_error(int code, std::string message);
  // Runs another program on a console of its own on this one's session, as
  // the suite's menu starts a game, and says how it ended; this console's
  // screen then shows what that program left.
  GameOutcome run_program(const GameEntry& program);

  // What the game tells of its play: the level, verdicts, results, its end.
  GameReporter& reporter() { return reporter_; }

  // Presents the screen if it changed since the last frame.
  void flush_frame() { session_.flush_frame(); }

 private:
  friend class MainAccess;
  // A data file is opened through its program's console: the console finds
  // it, logs its opening and closing, and end_program closes it.
  friend class DataFile;
  std::string data_path(const std::string& name) const { return session_.data_path(name); }
  void log_event(std::string_view event) { session_.log_event(event); }
  void register_file(DataFile* file);
  void unregister_file(DataFile* file);

  // The next whole key from the buffer, if any.
  std::optional<KeyStroke> take_whole_key();
  KeyStroke poll_until_key(bool draw_each_pass);

  void release_resources();
  void put_char(std::uint8_t ch);
  void new_line();
  std::uint8_t text_colour() const;

  Session& session_;
  GameReporter reporter_{session_};
  std::uint8_t attr_ = 0x07;  // text modes
  std::uint8_t graphics_fg_ = 3;
  WrapRule wrap_rule_ = WrapRule::teletype;
  int pen_x_ = 0;
  int pen_y_ = 0;
  bool tone_on_ = false;
  Random random_;
  std::vector<DataFile*> open_files_;
};

}  // namespace alir
