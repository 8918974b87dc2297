#include "suite/class_notice.h"

#include <algorithm>

#include "journal/player_name.h"

namespace alir {

std::array<std::string, 2> class_notice(const ClassFolder& read) {
  if (!read.reachable) {
    // The class's name as the menu writes: capitals without accents.
    const std::string name = read.identity ? fold_name(read.identity->name) : "";
    return {"CLASSE INTROUVABLE : " + name, read.identity ? "SA DERNIERE VERSION RESTE EN SERVICE" : ""};
  }
  if (read.problems.empty()) return {};
  const ClassProblem& first = read.problems.front();
  const std::string where = fold_name(first.file) + (first.line > 0 ? " LIGNE " + std::to_string(first.line) : "");
  const bool kept = std::find(read.last_good.begin(), read.last_good.end(), first.file) != read.last_good.end();
  return {where + " A CORRIGER", kept ? "SA DERNIERE BONNE VERSION SERT" : "ALIR CLASS CHECK DIT POURQUOI"};
}

}  // namespace alir
