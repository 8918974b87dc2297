#include "suite/word_list_line.h"

namespace alir {

std::string word_list_line(bool found, bool shipped, std::size_t words) {
  if (!found) return "LISTE DE MOTS : AUCUNE";
  const std::string count = std::to_string(words) + (words == 1 ? " MOT" : " MOTS");
  return shipped ? "LISTE DU JEU, " + count : "LISTE : MES MOTS, " + count;
}

}  // namespace alir
