#include "journal/player_name.h"

#include <map>

#include "console/cp437.h"
#include "lists/motlst_records.h"

namespace alir {

std::string fold_name(std::string_view text) {
  std::string folded;
  for (const char32_t ch : utf8_decode(text)) {
    // The letters of a word list are folded so too.
    const std::string plain = motlst::plain_letters(ch);
    if (plain.empty()) {
      folded += utf8_encode(ch);
      continue;
    }
    for (const char c : plain) folded += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return folded;
}

std::optional<std::string> player_name(std::string_view typed) {
  const std::string name = fold_name(typed);
  if (name.empty() || name.size() > kNameMax || name.front() == ' ' || name.back() == ' ') return std::nullopt;
  if (name.front() == '-' || name.back() == '-') return std::nullopt;
  for (const char c : name) {
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-')) return std::nullopt;
  }
  return name;
}

std::vector<std::vector<std::string>> names_alike(const std::vector<std::string>& names) {
  std::map<std::string, std::vector<std::string>> by_fold;
  std::vector<std::string> folds;  // in the order of their first name
  for (const std::string& name : names) {
    const std::string fold = fold_name(name);
    std::vector<std::string>& group = by_fold[fold];
    if (group.empty()) folds.push_back(fold);
    group.push_back(name);
  }
  std::vector<std::vector<std::string>> alike;
  for (const std::string& fold : folds) {
    if (by_fold[fold].size() > 1) alike.push_back(by_fold[fold]);
  }
  return alike;
}

}  // namespace alir
