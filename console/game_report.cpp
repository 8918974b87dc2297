#include "console/game_report.h"

#include <array>
#include <string_view>
#include <utility>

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

}  // namespace

std::string report_text(const GameReport& report) { return std::visit(TextOf{}, report); }

}  // namespace alir
