// The one rule for a player's name, wherever one is taken: typed in the
// window, --player, alir journal forget, the class roster. Accents fold to
// plain letters and small letters to capitals, so "Jérôme" is JEROME.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace alir {

inline constexpr std::size_t kNameMax = 12;

// A UTF-8 text folded: each accented letter as its plain letters (é to E, œ
// to OE), small letters as capitals, every other character as it is.
std::string fold_name(std::string_view text);

// The player's name a text stands for: folded, then capitals, digits, and
// blanks and hyphens inside, 1 to kNameMax of them. None for any other text.
std::optional<std::string> player_name(std::string_view typed);

// The names that fold alike (kept apart by an older journal, or written by
// hand), in groups of two or more, each in the order given.
std::vector<std::vector<std::string>> names_alike(const std::vector<std::string>& names);

}  // namespace alir
