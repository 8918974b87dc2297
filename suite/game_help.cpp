#include "suite/game_help.h"

#include "console/cp437.h"
#include "suite/suite_games.h"

namespace alir {
namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The cells of a table row, without their markdown quotes.
std::vector<std::string> cells(std::string_view row) {
  std::vector<std::string> out;
  row.remove_prefix(1);
  for (auto bar = row.find('|'); bar != std::string_view::npos; bar = row.find('|')) {
    std::string cell;
    for (char c : trim(row.substr(0, bar)))
      if (c != '`') cell += c;
    out.push_back(std::move(cell));
    row.remove_prefix(bar + 1);
  }
  return out;
}

}  // namespace

GameHelp game_help(std::string_view guide, std::size_t number) {
  const std::string start = "| " + std::to_string(number) + " |";
  for (std::size_t at = 0; at < guide.size();) {
    const auto end = guide.find('\n', at);
    const std::string_view line = guide.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    at = end == std::string_view::npos ? guide.size() : end + 1;
    if (!line.starts_with(start)) continue;
    const auto row = cells(line);
    if (row.size() >= 5) return {row[2], row[3], row[4]};
  }
  return {};
}

std::vector<std::string> wrap_text(std::string_view text, std::size_t width) {
  // The words, each with the marks French sets after a blank (; : ! ?)
  // kept on its line.
  std::vector<std::string> words;
  while (!text.empty()) {
    const auto blank = text.find(' ');
    const std::string_view word = text.substr(0, blank);
    text = blank == std::string_view::npos ? std::string_view{} : text.substr(blank + 1);
    if (word.empty()) continue;
    const bool mark = word.find_first_not_of(";:!?") == std::string_view::npos;
    if (mark && !words.empty()) {
      words.back() += " " + std::string(word);
    } else {
      words.emplace_back(word);
    }
  }
  std::vector<std::string> lines;
  std::string line;
  std::size_t line_chars = 0;
  for (const std::string& word : words) {
    const std::size_t chars = utf8_decode(word).size();
    if (line_chars > 0 && line_chars + 1 + chars > width) {
      lines.push_back(std::move(line));
      line.clear();
      line_chars = 0;
    }
    if (line_chars > 0) {
      line += ' ';
      ++line_chars;
    }
    line += word;
    line_chars += chars;
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

std::string capitalised(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

std::string answer_text(std::string_view game) {
  const auto& games = suite_games();
  for (std::size_t k = 0; k < games.size(); ++k) {
    if (games[k].name == game) return capitalised(game_help(guide_text(), k + 1).answer);
  }
  return {};
}

std::vector<HelpLine> help_lines(const GameHelp& help, std::size_t width) {
  std::vector<HelpLine> lines;
  for (const auto& [heading, text] :
       {std::pair{"CE QU'IL ENTRAINE :", &help.trains}, std::pair{"LA REPONSE :", &help.answer},
        std::pair{"LES TOUCHES :", &help.keys}}) {
    if (!lines.empty()) lines.push_back({});
    lines.push_back({true, heading});
    for (std::string& line : wrap_text(capitalised(*text), width)) lines.push_back({false, std::move(line)});
  }
  return lines;
}

}  // namespace alir
