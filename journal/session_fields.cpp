#include "journal/session_fields.h"

#include <charconv>
#include <limits>

namespace alir {
namespace {

// Where the field of that name is: a name not in kSessionFields does not
// compile.
consteval std::size_t at(std::string_view name) {
  for (std::size_t i = 0; i < kSessionFields.size(); ++i) {
    if (kSessionFields[i].name == name) return i;
  }
  throw "not a field of a session";
}

std::string text(const std::optional<int>& n) { return n ? std::to_string(*n) : std::string(); }

std::optional<int> number(const FieldValue& f) {
  if (f.integer) {
    if (*f.integer < std::numeric_limits<int>::min() || *f.integer > std::numeric_limits<int>::max()) {
      return std::nullopt;
    }
    return static_cast<int>(*f.integer);
  }
  int value = 0;
  const auto [end, error] = std::from_chars(f.text.data(), f.text.data() + f.text.size(), value);
  if (error != std::errc{} || end != f.text.data() + f.text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string session_field_names() {
  std::string names;
  for (const SessionField& f : kSessionFields) names += (names.empty() ? "" : ", ") + std::string(f.name);
  return names;
}

SessionFields session_fields(const JournalEntry& e) {
  SessionFields f;
  f[at("player")] = e.player;
  f[at("game")] = e.game;
  f[at("started")] = e.started;
  f[at("ended")] = e.ended;
  f[at("level")] = text(e.level);
  f[at("right_answers")] = std::to_string(e.right);
  f[at("asked")] = std::to_string(e.asked);
  f[at("score")] = text(e.score);
  f[at("ending")] = session_end_name(e.end);
  f[at("error_code")] = text(e.error_code);
  return f;
}

bool read_session_fields(std::span<const FieldValue, kSessionFields.size()> f, JournalEntry& e) {
  const auto right = number(f[at("right_answers")]);
  const auto asked = number(f[at("asked")]);
  if (!right || !asked) return false;
  e.player = f[at("player")].text;
  e.game = f[at("game")].text;
  e.started = f[at("started")].text;
  e.ended = f[at("ended")].text;
  e.level = number(f[at("level")]);
  e.right = *right;
  e.asked = *asked;
  e.score = number(f[at("score")]);
  e.end = session_end_named(f[at("ending")].text).value_or(SessionEnd::interrupted);
  e.error_code = number(f[at("error_code")]);
  return true;
}

std::optional<JournalEntry> session_of_fields(std::span<const std::string_view, kSessionFields.size()> f) {
  std::array<FieldValue, kSessionFields.size()> values;
  for (std::size_t i = 0; i < f.size(); ++i) values[i].text = f[i];
  JournalEntry e;
  if (!read_session_fields(values, e)) return std::nullopt;
  return e;
}

}  // namespace alir
