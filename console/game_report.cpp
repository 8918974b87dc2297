#include "console/game_report.h"

#include <array>
#include <charconv>
#include <utility>
#include <vector>

namespace alir {
namespace {

constexpr std::array<std::pair<AnswerVerdict, std::string_view>, 4> kVerdictNames{{
    {AnswerVerdict::right, "right"},
    {AnswerVerdict::wrong, "wrong"},
    {AnswerVerdict::late, "late"},
    {AnswerVerdict::timeout, "timeout"},
}};

constexpr std::array<std::pair<GameEnd, std::string_view>, 3> kEndNames{{
    {GameEnd::normal, "normal"},
    {GameEnd::escape, "esc"},
    {GameEnd::error, "error"},
}};

// The figures of a result line, in the order they are written.
constexpr std::array<std::pair<std::string_view, std::optional<int> ResultReport::*>, 6> kFigures{{
    {"gain", &ResultReport::gain},
    {"perte", &ResultReport::perte},
    {"score", &ResultReport::score},
    {"asked", &ResultReport::asked},
    {"right", &ResultReport::right},
    {"wrong", &ResultReport::wrong},
}};

template <typename Enum, std::size_t N>
std::string_view name_of(const std::array<std::pair<Enum, std::string_view>, N>& names, Enum value) {
  for (const auto& [v, name] : names) {
    if (v == value) return name;
  }
  return {};
}

template <typename Enum, std::size_t N>
std::optional<Enum> value_of(const std::array<std::pair<Enum, std::string_view>, N>& names, std::string_view name) {
  for (const auto& [v, n] : names) {
    if (n == name) return v;
  }
  return std::nullopt;
}

std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> out;
  while (!text.empty()) {
    const std::size_t blank = text.find(' ');
    if (blank != 0) out.push_back(text.substr(0, blank));
    if (blank == std::string_view::npos) break;
    text.remove_prefix(blank + 1);
  }
  return out;
}

std::optional<int> number(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

struct TextOf {
  std::string operator()(const LevelReport& r) const { return "level " + std::to_string(r.level); }
  std::string operator()(const VerdictReport& r) const {
    std::string text = "verdict " + std::string(name_of(kVerdictNames, r.verdict));
    if (r.clock_value) text += " " + std::to_string(*r.clock_value);
    return text;
  }
  std::string operator()(const ResultReport& r) const {
    std::string text = "result";
    for (const auto& [name, figure] : kFigures) {
      if (r.*figure) text += " " + std::string(name) + "=" + std::to_string(*(r.*figure));
    }
    return text;
  }
  std::string operator()(const EndReport& r) const {
    std::string text = "end " + std::string(name_of(kEndNames, r.end));
    if (r.end == GameEnd::error) text += " " + std::to_string(r.code);
    return text;
  }
};

std::optional<GameReport> parse_result(const std::vector<std::string_view>& w) {
  ResultReport r;
  for (std::size_t i = 1; i < w.size(); ++i) {
    const std::size_t eq = w[i].find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    const auto value = number(w[i].substr(eq + 1));
    bool known = false;
    for (const auto& [name, figure] : kFigures) {
      if (name != w[i].substr(0, eq)) continue;
      if (!value || r.*figure) return std::nullopt;
      r.*figure = value;
      known = true;
    }
    if (!known) return std::nullopt;
  }
  return r;
}

}  // namespace

std::string report_text(const GameReport& report) { return std::visit(TextOf{}, report); }

std::optional<GameReport> parse_report(std::string_view event) {
  const std::vector<std::string_view> w = words(event);
  if (w.empty()) return std::nullopt;
  if (w[0] == "level" && w.size() == 2) {
    if (const auto level = number(w[1])) return LevelReport{*level};
    return std::nullopt;
  }
  if (w[0] == "verdict" && (w.size() == 2 || w.size() == 3)) {
    const auto verdict = value_of(kVerdictNames, w[1]);
    if (!verdict) return std::nullopt;
    VerdictReport r{*verdict, std::nullopt};
    if (w.size() == 3) {
      r.clock_value = number(w[2]);
      if (!r.clock_value) return std::nullopt;
    }
    return r;
  }
  if (w[0] == "result") return parse_result(w);
  if (w[0] == "end" && (w.size() == 2 || w.size() == 3)) {
    const auto end = value_of(kEndNames, w[1]);
    if (!end || (*end == GameEnd::error) != (w.size() == 3)) return std::nullopt;
    EndReport r{*end, 0};
    if (w.size() == 3) {
      const auto code = number(w[2]);
      if (!code) return std::nullopt;
      r.code = *code;
    }
    return r;
  }
  return std::nullopt;
}

}  // namespace alir
