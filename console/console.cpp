#include "console/console.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "console/run_game.h"

namespace alir {
namespace {

constexpr int kStartColumns = 80;  // the programs start from the 80-column text screen

}  // namespace

Console::Console(Session& session) : ProgramTerminal(session.now()), session_(session) { session_.enter(*this); }

// What the program left on the screen stays up.
Console::~Console() { session_.leave(std::move(screen_)); }

// --- time ---------------------------------------------------------------------

void Console::pause_ms(int n) { session_.advance(n); }

void Console::count_pause(int n) { session_.advance(n); }

int Console::pause_until_key(int n) { return static_cast<int>(session_.wait_for_key(1, std::max(n, 0))); }

double Console::clock_seconds() const {
  const double seconds =
      std::fmod(session_.start_time_of_day() + static_cast<double>(session_.now()) / 1000.0, 86400.0);
  return std::floor(seconds * 18.2065) / 18.2065;
}

int Console::random_below(int n) {
  if (n <= 0) return 0;
  return std::min(n - 1, static_cast<int>(std::floor(n * random_.next_unit())));
}

void Console::seed_random() {
  const auto hundredths =
      static_cast<std::uint64_t>(session_.start_time_of_day()) * 100 + static_cast<std::uint64_t>(session_.now() / 10);
  random_.seed(hundredths % (86400ULL * 100));
}

// --- keyboard -----------------------------------------------------------------

std::uint8_t Console::wait_key() {
  session_.wait_for_key(kPollPassMs, std::numeric_limits<VirtualMs>::max());
  if (pending_scan_) {
    const std::uint8_t scan = *pending_scan_;
    pending_scan_.reset();
    return scan;
  }
  const KeyStroke key = buffer_.front();
  buffer_.pop_front();
  session_.key_read();
  if (key.extended()) pending_scan_ = key.scan;
  return key.code;
}

std::optional<KeyStroke> Console::poll_key() {
  session_.advance(kPollPassMs);
  return take_whole_key();
}

KeyStroke Console::poll_until_key() { return poll_until_key(false); }

KeyStroke Console::poll_until_key_drawing() { return poll_until_key(true); }

KeyStroke Console::poll_until_key(bool draw_each_pass) {
  for (;;) {
    const PolledKey polled = poll_key_for(std::numeric_limits<int>::max());
    if (draw_each_pass) {
      for (int i = 0; i < polled.passes; ++i) static_cast<void>(random_.next_unit());
    }
    if (polled.key) return *polled.key;
  }
}

Console::PolledKey Console::poll_key_for(int n) {
  if (n <= 0) return {};
  session_.advance(kPollPassMs);
  const VirtualMs more = key_waiting() ? 0 : session_.wait_for_key(kPollPassMs, static_cast<VirtualMs>(n) - 1);
  return {take_whole_key(), 1 + static_cast<int>(more)};
}

std::optional<KeyStroke> Console::take_whole_key() {
  if (pending_scan_) {
    const KeyStroke rest = char_key(*pending_scan_);
    pending_scan_.reset();
    return rest;
  }
  if (buffer_.empty()) return std::nullopt;
  const KeyStroke key = buffer_.front();
  buffer_.pop_front();
  session_.key_read();
  return key;
}

int Console::read_number() {
  constexpr std::size_t kLineMax = 127;
  std::string line;
  for (;;) {
    const std::uint8_t code = wait_key();
    if (code == keys::kEnter) break;
    if (code == 0) {
      wait_key();  // the scan code of a key without a character: ignored
    } else if (code == keys::kBackspace) {
      if (!line.empty()) {
        line.pop_back();
        write_text("\b \b");
      }
    } else if (code == keys::kEscape) {
      for (; !line.empty(); line.pop_back()) write_text("\b \b");
    } else if (code >= 32 && line.size() < kLineMax) {
      line += static_cast<char>(code);
      write_text(std::string_view(&line.back(), 1));
    }
  }
  col_ = 1;
  new_line();
  // Blanks around the number are allowed; anything else reads as 0.
  const auto first = line.find_first_not_of(' ');
  const auto last = line.find_last_not_of(' ');
  if (first == std::string::npos) return 0;
  const std::string_view text = std::string_view(line).substr(first, last - first + 1);
  std::size_t i = 0;
  const bool negative = text[0] == '-';
  if (text[0] == '-' || text[0] == '+') i = 1;
  if (i == text.size()) return 0;
  long value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return 0;
    value = value * 10 + (text[i] - '0');
    if (value > 32768) return 0;
  }
  value = negative ? -value : value;
  return value > 32767 ? 0 : static_cast<int>(value);
}

// --- text -----------------------------------------------------------------------

void Console::text_mode(int width) {
  screen_.set_mode(width == 40 ? ScreenMode::text40 : ScreenMode::text80, 0x07);
  attr_ = 0x07;
  row_ = 1;
  col_ = 1;
  log_event(width == 40 ? "mode text40" : "mode text80");
}

void Console::graphics_mode() {
  screen_.set_mode(ScreenMode::graphics);
  graphics_fg_ = 3;
  row_ = 1;
  col_ = 1;
  pen_x_ = 0;
  pen_y_ = 0;
  log_event("mode graphics");
}

void Console::clear_screen() {
  screen_.clear(attr_);
  row_ = 1;
  col_ = 1;
}

void Console::move_cursor(int row, int col) {
  if (row < 1 || row > kRows || col < 1 || col > screen_.columns()) return;
  row_ = row;
  col_ = col;
}

void Console::set_colour(int fg, int bg) {
  if (screen_.is_graphics()) {
    graphics_fg_ = static_cast<std::uint8_t>(fg & 3);
  } else {
    attr_ = make_attr(fg, bg);
  }
}

void Console::set_colour(int fg) {
  if (screen_.is_graphics()) {
    graphics_fg_ = static_cast<std::uint8_t>(fg & 3);
  } else {
    attr_ = make_attr(fg, (attr_ >> 4) & 7);
  }
}

std::uint8_t Console::text_colour() const { return screen_.is_graphics() ? graphics_fg_ : attr_; }

void Console::new_line() {
  if (++row_ > kRows) {
    screen_.scroll_up(attr_);
    row_ = kRows;
  }
}

void Console::put_char(std::uint8_t ch) {
  switch (ch) {
    case 7:
      beep();
      return;
    case 8:
      if (col_ > 1) --col_;
      return;
    case 10:
      new_line();
      return;
    case 13:
      col_ = 1;
      return;
    default:
      screen_.put_char(row_, col_, ch, text_colour());
      if (++col_ > screen_.columns()) {
        col_ = 1;
        new_line();
      }
  }
}

void Console::write_text(std::string_view s) {
  const auto columns = static_cast<std::size_t>(screen_.columns());
  if (wrap_rule_ == WrapRule::exercise && s.size() > columns - static_cast<std::size_t>(col_) + 1 &&
      s.size() <= columns) {
    col_ = 1;
    new_line();
  }
  for (char c : s) put_char(static_cast<std::uint8_t>(c));
}

void Console::write_line(std::string_view s) {
  write_text(s);
  col_ = 1;
  new_line();
}

void Console::write_at(int row, int col, std::string_view s) {
  move_cursor(row, col);
  write_text(s);
}

void Console::write_line_at(int row, int col, std::string_view s) {
  move_cursor(row, col);
  write_line(s);
}

void Console::write_number(double x) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.7G", std::fabs(x));
  std::string text = (x < 0 && std::fabs(x) > 0) ? "-" : " ";
  text += digits;
  text += ' ';
  write_text(text);
}

void Console::write_field(int n, int width) {
  char text[32];
  std::snprintf(text, sizeof text, "%*d", width, n);
  write_text(text);
}

// --- speaker, files, the end --------------------------------------------------

void Console::sound_tone(int hz) {
  log_event("tone " + std::to_string(hz));
  tone_on_ = true;
  session_.speaker({SpeakerCommand::Kind::tone, hz});
}

void Console::silence_tone() {
  log_event("silence");
  tone_on_ = false;
  session_.speaker({SpeakerCommand::Kind::silence, 0});
}

void Console::beep() {
  log_event("beep");
  session_.speaker({SpeakerCommand::Kind::beep, 800});
}

void Console::register_file(DataFile* file) { open_files_.push_back(file); }

void Console::unregister_file(DataFile* file) { std::erase(open_files_, file); }

void Console::release_resources() {
  if (tone_on_) silence_tone();
  while (!open_files_.empty()) open_files_.back()->close();
}

void Console::end_program() {
  release_resources();
  if (screen_.mode() != ScreenMode::text80) text_mode(kStartColumns);
  cursor_hidden_ = false;
  flush_frame();
  throw ProgramEnded{0, {}};
}

void Console::end_program(GameEnd how) {
  reporter_.end(how);
  end_program();
}

void Console::chain_program(std::string_view name) {
  release_resources();
  flush_frame();
  log_event("chain " + std::string(name));
  throw ProgramChained{std::string(name)};
}

void Console::stop_on_error(int code, std::string message) {
  release_resources();
  flush_frame();
  session_.report(EndReport{GameEnd::error, code});
  throw ProgramEnded{code, std::move(message)};
}

GameOutcome Console::run_program(const GameEntry& program) { return run_game(session_, program); }

}  // namespace alir
