#include "lists/phrase_list.h"

#include "console/cp437.h"
#include "console/messages.h"

namespace alir::phrases {
namespace {

// Typographic marks a word processor puts in, as the keyboard types them.
std::string plain_mark(char32_t ch) {
  switch (ch) {
    case U'\u2019':
    case U'\u2018':
      return "'";
    case U'\u00AB':
    case U'\u00BB':
    case U'\u201C':
    case U'\u201D':
      return "\"";
    case U'\u00A0':
    case U'\u202F':
      return " ";
    case U'\u2013':
    case U'\u2014':
      return "-";
    case U'\u2026':
      return "...";
    default:
      return {};
  }
}

// The group with its accents removed, or why it cannot be typed.
std::string fold_group(std::string_view group, std::string& error) {
  std::string out;
  for (char32_t ch : utf8_decode(group)) {
    if (ch >= 32 && ch < 127) {
      out += static_cast<char>(ch);
      continue;
    }
    std::string plain = motlst::plain_letters(ch);
    if (plain.empty()) plain = plain_mark(ch);
    if (plain.empty()) {
      if (ch == 0xFFFD)
        error = tr("not UTF-8 text (save the list as UTF-8)");
      else if (ch < 32)
        error = format(tr("a control character (code %1)"), {std::to_string(ch)});
      else
        error = format(tr("\"%1\" cannot be typed"), {utf8_encode(ch)});
      return {};
    }
    out += plain;
  }
  return out;
}

std::vector<std::string_view> split(std::string_view line) {
  std::vector<std::string_view> groups;
  for (;;) {
    const auto at = line.find(kSeparator);
    groups.push_back(line.substr(0, at));
    if (at == std::string_view::npos) return groups;
    line.remove_prefix(at + kSeparator.size());
  }
}

}  // namespace

void SentencesBuilder::add_line(std::string_view line, std::size_t length) {
  ++line_number_;
  const bool cut = length > line.size();
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (line_number_ == 1 && line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  auto error = [&](const std::string& why) {
    parsed_.errors.push_back({line_number_, line.empty() ? why : motlst::excerpt(line, cut) + ": " + why});
  };
  if (line.empty()) return error(tr("empty line"));
  if (cut)
    return error(format(tr("a line of %1 bytes, longer than a sentence of four groups"), {std::to_string(length)}));
  const auto pieces = split(line);
  if (pieces.size() != kGroups)
    return error(format(tr("%1 group(s), not 4 (separate them with \" / \")"), {std::to_string(pieces.size())}));
  Groups groups;
  for (std::size_t k = 0; k < groups.size(); ++k) {
    std::string why;
    groups[k] = fold_group(pieces[k], why);
    const std::string which = format(tr("group %1 \"%2\""), {std::to_string(k + 1), pieces[k]});
    if (!why.empty()) return error(which + ": " + why);
    if (groups[k].size() < kMinGroup || groups[k].size() > kMaxGroup)
      return error(format(tr("%1 has %2 characters, not 2 to 21"), {which, std::to_string(groups[k].size())}));
    if (groups[k].back() == ' ') return error(format(tr("%1 ends with a blank, which the player cannot see"), {which}));
  }
  if (groups[0][0] < 'A' || groups[0][0] > 'Z') return error(tr("the sentence does not start with a capital letter"));
  parsed_.sentences.push_back(std::move(groups));
}

Parsed SentencesBuilder::finish() {
  if (parsed_.sentences.size() > kMaxSentences) {
    parsed_.errors.push_back(
        {0, format(tr("%1 sentences, more than the 33 the game plays"), {std::to_string(parsed_.sentences.size())})});
  } else if (parsed_.sentences.empty() && parsed_.errors.empty()) {
    parsed_.errors.push_back({0, tr("no sentence")});
  }
  return std::move(parsed_);
}

Parsed parse_sentences(std::string_view text) {
  SentencesBuilder builder;
  motlst::for_each_line(text, [&builder](std::string_view line) { builder.add_line(line); });
  return builder.finish();
}

}  // namespace alir::phrases
