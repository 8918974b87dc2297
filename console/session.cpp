#include "console/session.h"

#include <algorithm>
#include <string>

#include "console/game_reporter.h"

namespace alir {
namespace {

std::string key_log_text(KeyStroke key) {
  return key.extended() ? "0 " + std::to_string(key.scan) : std::to_string(key.code);
}

}  // namespace

Session::Session(Backend& backend, EventLog* log) : backend_(backend), log_(log) { backend_.attach(host_); }

std::string Session::data_path(const std::string& name) const {
  const auto own = file_folders_.find(name);
  const std::string& folder = own == file_folders_.end() ? data_folder_ : own->second;
  return folder.empty() ? name : folder + "/" + name;
}

const Screen& Session::screen() const { return console_ ? console_->screen() : left_screen_; }

void Session::log_event(std::string_view event) {
  if (log_) log_->write(now_, event);
}

void Session::report(const GameReport& report) {
  log_event(report_text(report));
  if (report_listener_) report_listener_->reported(now_, report);
}

void Session::enter(ProgramTerminal& program) {
  if (console_) outer_.push_back(console_);
  console_ = &program;
  shown_version_ = 0;  // a program's first screen is always shown
}

void Session::leave(Screen left) {
  if (outer_.empty()) {
    console_ = nullptr;
    left_screen_ = std::move(left);
    return;
  }
  console_ = outer_.back();
  outer_.pop_back();
  // The screen the program left is the one shown now; it stays up as it is.
  console_->keep_screen(std::move(left));
  shown_version_ = console_->screen().version();
}

// --- keys -------------------------------------------------------------------------

void Session::Host::deliver_key(VirtualMs at, KeyStroke key) {
  Session& s = session_;
  // The program does not run while the backend does: a key that came during
  // the step enters the buffer, the log and the recording at its own time.
  const VirtualMs stamp = std::clamp(at, s.keys_from_, s.now_);
  s.keys_from_ = stamp;
  // A key that comes when no program runs (the last screen held up) is for
  // none.
  if (!s.console_) return;
  if (s.recorder_) s.recorder_->record(stamp, key);
  const bool taken = s.console_->take_key(key);
  if (s.log_) s.log_->write(stamp, (taken ? "key " : "drop ") + key_log_text(key));
}

// --- time and frames -----------------------------------------------------------

bool Session::frame_pending() const {
  const Screen& screen = console_->screen();
  return screen.version() != shown_version_ || (console_->blinks() && console_->blink_on(now_) != shown_blink_);
}

void Session::present_now() {
  const ProgramTerminal& c = *console_;
  shown_blink_ = c.blink_on(now_);
  backend_.present(c.screen(), now_, shown_blink_, c.shown_cursor_row(), c.shown_cursor_col());
  // Only a changed screen is held for its frame. Blinking is the
  // presenter's: a frame that only turns the blink phase holds nothing, so
  // the echo of a key typed just after it is not kept waiting.
  if (c.screen().version() != shown_version_) last_frame_ = now_;
  shown_version_ = c.screen().version();
}

VirtualMs Session::step_to(VirtualMs t) const {
  const auto due = backend_.next_due();
  return due && *due > now_ && *due < t ? *due : t;
}

void Session::run_to(VirtualMs t) {
  // The backend runs in steps that end where it must act; the keys it
  // delivers meanwhile enter the buffer at their own times.
  for (;;) {
    const VirtualMs step = step_to(std::max(t, now_));
    keys_from_ = now_;
    now_ = step;
    backend_.run_until(step);
    if (recorder_) recorder_->reached(now_);
    if (step >= t) return;
  }
}

void Session::advance(VirtualMs ms) { pass_time(ms, false); }

void Session::pass_time(VirtualMs ms, bool key_wait) {
  const auto run = [&](VirtualMs t) { key_wait ? run_to_key(t, false) : run_to(t); };
  // Every wait lasts at least 1 ms, so that no loop can stop the clock.
  VirtualMs target = now_ + std::max<VirtualMs>(ms, 1);
  for (;;) {
    if (frame_pending()) {
      // A change is shown before time runs on, and frames come at most every
      // kFrameMs: a shorter wait lasts until its frame is up.
      const VirtualMs frame_at = std::max(now_, last_frame_ + kFrameMs);
      if (frame_at > now_) run(frame_at);
      present_now();
      keys_from_ = now_;
      backend_.run_until(now_);  // what is shown can be seen from its first moment
      target = std::max(target, now_);
    }
    if (now_ >= target) return;
    VirtualMs next = target;
    if (console_->blinks()) next = std::min(next, console_->next_blink(now_));
    run(next);
  }
}

// A backend that runs key waits may sleep through the passes that show
// nothing (those that end before the next blink), woken by the first key;
// it runs the others as key waits too, between their frames. The key is
// seen at the end of the pass it came in, as pass by pass, so a replay of
// its time runs the same. The steps are kept short enough for a recording
// on disk to keep up with the time.
VirtualMs Session::wait_for_key(VirtualMs pass, VirtualMs max_passes) {
  constexpr VirtualMs kQuietStepMs = 1000;
  constexpr VirtualMs kKeepUpStepMs = 100;
  const VirtualMs step_ms = recorder_ && recorder_->keeps_up() ? kKeepUpStepMs : kQuietStepMs;
  VirtualMs passes = 0;
  while (passes < max_passes && !console_->key_waiting()) {
    const VirtualMs start = now_;
    VirtualMs quiet = 0;
    if (backend_.runs_key_waits() && !frame_pending()) {
      quiet = std::min(max_passes - passes, std::max<VirtualMs>(1, step_ms / pass));
      if (console_->blinks()) quiet = std::min(quiet, (console_->next_blink(start) - 1 - start) / pass);
    }
    if (quiet == 0) {
      pass_time(pass, backend_.runs_key_waits());
      ++passes;
      continue;
    }
    run_to_key(start + quiet * pass, true);
    if (!console_->key_waiting()) {
      passes += quiet;
      continue;
    }
    // The rest of the pass is still waited for, keys that come in included.
    const VirtualMs seen_after = std::max<VirtualMs>(1, (now_ - start + pass - 1) / pass);
    run_to_key(start + seen_after * pass, false);
    passes += seen_after;
  }
  return passes;
}

void Session::run_to_key(VirtualMs t, bool stop_at_key) {
  while (now_ < t && !(stop_at_key && console_->key_waiting())) {
    const VirtualMs step = step_to(t);
    keys_from_ = now_;
    now_ = step;
    now_ = std::clamp(backend_.run_until_key(step), keys_from_, step);
    if (recorder_) recorder_->reached(now_);
  }
}

void Session::flush_frame() {
  if (console_ && frame_pending()) advance(1);
}

void Session::speaker(SpeakerCommand command) {
  command.at = now_;
  backend_.speaker(command);
}

}  // namespace alir
