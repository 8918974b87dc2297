#include "console/backend/headless_backend.h"

#include <cmath>
#include <iostream>
#include <ostream>

#include "console/cp437.h"
#include "console/output_file.h"
#include "console/program_end.h"
#include "console/render.h"
#include "console/screen_text.h"

namespace alir {
namespace {

constexpr VirtualMs kRandomGapMs = 150;  // random keys come 0 to 150 ms apart
constexpr long kMaxTypedPerRead = 50;    // random keys counted read: at most so many typed a key

std::string utf8(const std::u32string& text) {
  std::string out;
  for (char32_t ch : text) out += utf8_encode(ch);
  return out;
}

const char* mode_name(ScreenMode mode) {
  switch (mode) {
    case ScreenMode::text40:
      return "text40";
    case ScreenMode::text80:
      return "text80";
    default:
      return "graphics";
  }
}

}  // namespace

ScriptCommands script_commands(std::vector<ScriptCommand> commands) {
  return [commands = std::move(commands), next = std::size_t{0}]() mutable -> std::optional<ScriptCommand> {
    if (next == commands.size()) return std::nullopt;
    return std::move(commands[next++]);
  };
}

HeadlessBackend::HeadlessBackend(ScriptCommands commands, int start_time, RandomKeys random_keys, std::ostream& errors,
                                 PngWriter png)
    : commands_(std::move(commands)),
      start_time_(start_time),
      random_keys_(random_keys),
      errors_(errors),
      png_(std::move(png)) {
  random_.seed(random_keys_.seed);
  advance();
}

HeadlessBackend::HeadlessBackend(KeyScript script, int start_time, RandomKeys random_keys, std::ostream& errors,
                                 PngWriter png)
    : HeadlessBackend(script_commands(std::move(script.commands)), start_time, random_keys, errors, std::move(png)) {}

void HeadlessBackend::advance() {
  try {
    current_ = commands_();
  } catch (const ScriptError& e) {
    current_.reset();
    script_error_ = e.what();
  }
}

std::optional<VirtualMs> HeadlessBackend::next_due() const {
  if (current_) {
    const ScriptCommand& command = *current_;
    switch (command.kind) {
      case ScriptCommand::Kind::wait:
      case ScriptCommand::Kind::until_text:
      case ScriptCommand::Kind::until_exit:
        return since_ + command.ms;
      default:
        return std::nullopt;  // taken at once, at the next step
    }
  }
  return next_random_at_;
}

void HeadlessBackend::run_until(VirtualMs t) {
  now_ = std::max(now_, t);
  if (!step(false)) throw SessionEnded{SessionEnded::Why::script_done};
}

void HeadlessBackend::finish() {
  if (failed_) return;
  try {
    step(true);
  } catch (const SessionEnded&) {
  }
}

bool HeadlessBackend::text_on_screen(const ScriptCommand& command) const {
  const ScreenText text = read_screen(host_->screen());
  if (command.row == 0) {
    for (const auto& row : text.rows) {
      if (row.find(command.text) != std::u32string::npos) return true;
    }
    return false;
  }
  const auto& row = text.rows[static_cast<std::size_t>(command.row - 1)];
  const auto col = static_cast<std::size_t>(command.col - 1);
  return col <= row.size() && row.compare(col, command.text.size(), command.text) == 0;
}

void HeadlessBackend::write_failed(const ScriptCommand& command, const std::string& reason) {
  errors_ << "replay: line " << command.line << ": cannot write " << command.file << ": " << reason << "\n";
  output_failed_ = true;
}

void HeadlessBackend::check_failed(const ScriptCommand& command, const std::string& expected) {
  const ScreenText text = read_screen(host_->screen());
  std::string seen;
  if (command.kind == ScriptCommand::Kind::expect_mode) {
    seen = std::string("mode ") + mode_name(host_->screen().mode());
  } else if (command.row > 0) {
    const auto& row = text.rows[static_cast<std::size_t>(command.row - 1)];
    const auto col = std::min(row.size(), static_cast<std::size_t>(command.col - 1));
    seen = "\"" + utf8(row.substr(col, std::max<std::size_t>(command.text.size(), 1))) + "\"";
  } else {
    seen = "this screen:\n" + screen_as_text(host_->screen());
  }
  errors_ << "replay: line " << command.line << ": expected " << expected << ", seen " << seen << "\n";
  failed_ = true;
  throw SessionEnded{SessionEnded::Why::check_failed};
}

bool HeadlessBackend::step(bool program_ended) {
  while (current_) {
    const ScriptCommand& command = *current_;
    const std::string where = command.row > 0 ? " at " + std::to_string(command.row) + "," + std::to_string(command.col)
                                              : std::string(" on the screen");
    switch (command.kind) {
      case ScriptCommand::Kind::key:
        if (!program_ended) host_->deliver_key(now_, command.key);
        break;
      case ScriptCommand::Kind::wait:
        if (!program_ended) {
          if (now_ < since_ + command.ms) return true;
          since_ += command.ms;  // the next command counts from the deadline
        }
        break;
      case ScriptCommand::Kind::until_text:
        // The screen is read again only when it has changed.
        if (host_->screen().version() == checked_version_ || !text_on_screen(command)) {
          checked_version_ = host_->screen().version();
          if (!program_ended && now_ < since_ + command.ms) return true;
          check_failed(command,
                       "\"" + utf8(command.text) + "\"" + where + " within " + std::to_string(command.ms) + " ms");
        }
        since_ = now_;  // seen now
        break;
      case ScriptCommand::Kind::until_exit:
        if (!program_ended) {
          if (now_ < since_ + command.ms) return true;
          check_failed(command, "the program to end within " + std::to_string(command.ms) + " ms");
        }
        break;
      case ScriptCommand::Kind::expect_text:
      case ScriptCommand::Kind::expect_not_text:
        if (text_on_screen(command) != (command.kind == ScriptCommand::Kind::expect_text)) {
          check_failed(command, std::string(command.kind == ScriptCommand::Kind::expect_text ? "" : "no ") + "\"" +
                                    utf8(command.text) + "\"" + where);
        }
        break;
      case ScriptCommand::Kind::expect_mode:
        if (host_->screen().mode() != command.mode) {
          check_failed(command, std::string("mode ") + mode_name(command.mode));
        }
        break;
      case ScriptCommand::Kind::write_screen:
        if (command.file == "-") {
          std::cout << screen_as_text(host_->screen());
        } else if (auto reason = write_whole_file(command.file, screen_as_text(host_->screen())); !reason.empty()) {
          write_failed(command, reason);
        }
        break;
      case ScriptCommand::Kind::write_png:
        if (!png_) {
          write_failed(command, "this build writes no pictures");
        } else if (auto reason = png_(command.file, render_screen(host_->screen())); !reason.empty()) {
          write_failed(command, reason);
        }
        break;
    }
    checked_version_ = 0;
    advance();
  }
  if (script_error_) throw SessionEnded{SessionEnded::Why::script_error};
  if (program_ended || random_keys_done()) return false;
  if (!next_random_at_) next_random_at_ = now_ + static_cast<VirtualMs>(random_.next_unit() * kRandomGapMs);
  while (*next_random_at_ <= now_) {
    if (random_keys_done()) return false;
    deliver_random_key();
    ++random_typed_;
    *next_random_at_ += static_cast<VirtualMs>(random_.next_unit() * kRandomGapMs);
  }
  return true;
}

bool HeadlessBackend::random_keys_done() const {
  if (random_keys_.counting == RandomKeys::Counting::typed) return random_typed_ >= random_keys_.count;
  // A program that no longer reads keys still ends the run, in the end.
  return host_->keys_read() >= random_keys_.count || random_typed_ >= kMaxTypedPerRead * random_keys_.count;
}

void HeadlessBackend::deliver_random_key() {
  // Mostly what a child would type; ESC is left out, so that the keys reach
  // deep into a game instead of ending it at once.
  const double kind = random_.next_unit();
  auto pick = [&](int n) { return static_cast<int>(std::floor(random_.next_unit() * n)); };
  KeyStroke key;
  if (kind < 0.30) {
    key = char_key(static_cast<std::uint8_t>((pick(2) ? 'a' : 'A') + pick(26)));
  } else if (kind < 0.50) {
    key = char_key(static_cast<std::uint8_t>('0' + pick(10)));
  } else if (kind < 0.60) {
    key = char_key(static_cast<std::uint8_t>(32 + pick(95)));
  } else if (kind < 0.75) {
    key = char_key(keys::kEnter);
  } else if (kind < 0.83) {
    key = char_key(keys::kBackspace);
  } else if (kind < 0.90) {
    static constexpr std::uint8_t kScans[] = {keys::kScanUp,   keys::kScanDown, keys::kScanLeft,   keys::kScanRight,
                                              keys::kScanHome, keys::kScanEnd,  keys::kScanDelete, keys::kScanF1};
    key = extended_key(kScans[pick(8)]);
  } else if (kind < 0.95) {
    key = char_key(static_cast<std::uint8_t>(1 + pick(26)));
  } else {
    key = char_key(static_cast<std::uint8_t>(128 + pick(128)));
  }
  host_->deliver_key(now_, key);
}

}  // namespace alir
