#include "journal/session_record.h"

#include <array>
#include <ctime>
#include <utility>

namespace alir {
namespace {

constexpr std::array<std::pair<SessionEnd, std::string_view>, 4> kEndNames{{
    {SessionEnd::normal, "normal"},
    {SessionEnd::escape, "esc"},
    {SessionEnd::error, "error"},
    {SessionEnd::interrupted, "interrupted"},
}};

}  // namespace

std::string_view session_end_name(SessionEnd end) {
  for (const auto& [e, name] : kEndNames) {
    if (e == end) return name;
  }
  return {};
}

std::optional<SessionEnd> session_end_named(std::string_view name) {
  for (const auto& [e, n] : kEndNames) {
    if (n == name) return e;
  }
  return std::nullopt;
}

TimeStamp local_time_stamp(double start_seconds) {
  const std::time_t now = std::time(nullptr);
  std::tm day{};
  localtime_r(&now, &day);
  day.tm_hour = 0;
  day.tm_min = 0;
  day.tm_sec = 0;
  day.tm_isdst = -1;
  const std::time_t midnight = std::mktime(&day);
  return [midnight, start_seconds](VirtualMs at) {
    const std::time_t t = midnight + static_cast<std::time_t>(start_seconds + static_cast<double>(at) / 1000.0);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return std::string(text);
  };
}

void SessionRecorder::begin(std::string player, std::string game, VirtualMs at) {
  playing_ = true;
  entry_ = {};
  entry_.player = std::move(player);
  entry_.game = std::move(game);
  open(at);
}

void SessionRecorder::open(VirtualMs at) {
  entry_.started = stamp_(at);
  entry_.level.reset();
  entry_.right = 0;
  entry_.asked = 0;
  entry_.score.reset();
  played_ = false;
  results_shown_ = false;
  result_asked_.reset();
  end_.reset();
}

void SessionRecorder::report(VirtualMs at, const GameReport& report) {
  if (!playing_) return;
  const bool new_round = std::holds_alternative<LevelReport>(report) || std::holds_alternative<VerdictReport>(report);
  if (new_round && results_shown_) {
    close(at);
    open(at);
  }
  if (const auto* level = std::get_if<LevelReport>(&report)) {
    entry_.level = level->level;
    played_ = true;
  } else if (const auto* verdict = std::get_if<VerdictReport>(&report)) {
    ++entry_.asked;
    if (verdict->verdict == AnswerVerdict::right) ++entry_.right;
    played_ = true;
  } else if (const auto* result = std::get_if<ResultReport>(&report)) {
    // SCORE where the screen has one, else the drills' GAIN.
    entry_.score = result->score ? result->score : result->gain;
    result_asked_ = result->asked;
    results_shown_ = true;
  } else if (const auto* end = std::get_if<EndReport>(&report)) {
    end_ = *end;
  }
}

void SessionRecorder::finish(const GameOutcome& outcome, VirtualMs at) {
  if (!playing_) return;
  if (end_) {
    entry_.end = end_->end == GameEnd::normal   ? SessionEnd::normal
                 : end_->end == GameEnd::escape ? SessionEnd::escape
                                                : SessionEnd::error;
    if (end_->end == GameEnd::error) entry_.error_code = end_->code;
  } else if (outcome.kind == GameOutcome::Kind::exited && outcome.code != 0) {
    entry_.end = SessionEnd::error;
    entry_.error_code = outcome.code;
  }
  close(at);
  playing_ = false;
}

void SessionRecorder::interrupt(VirtualMs at) {
  if (!playing_) return;
  entry_.end = SessionEnd::interrupted;
  close(at);
  playing_ = false;
}

void SessionRecorder::close(VirtualMs at) {
  if (!played_) return;
  entry_.ended = stamp_(at);
  if (result_asked_) entry_.asked = *result_asked_;
  sink_(entry_);
  entry_.end = SessionEnd::normal;
  entry_.error_code.reset();
}

}  // namespace alir
