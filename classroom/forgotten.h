// The children forgotten in a class: oublis.txt in its folder, a dated line
// each ("2027-01-02 ; LEA"), written by alir journal forget --class. The
// class's view leaves the name out at once; each device removes the
// child's sessions of that class from its journal and its results file at
// its next start. A name forgotten stays so in that class: a new child of
// the same name is written apart on the roster ("Léa B.").
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace alir {

inline constexpr std::string_view kForgottenFile = "oublis.txt";

// The players' names of the file's text (folded as the journal keeps them);
// lines without a name are passed over.
std::set<std::string, std::less<>> forgotten_names(std::string_view text);
// Those of the class folder's file; none when it has none.
std::set<std::string, std::less<>> forgotten_in(const std::filesystem::path& class_folder);

// Adds the player's dated line to the class folder's file, written whole
// under a temporary name and put in place; gives why when it could not.
std::optional<std::string> forget_in_class_folder(const std::filesystem::path& class_folder, std::string_view player,
                                                  std::string_view today);

}  // namespace alir
