#include "suite/suite_games.h"

namespace alir {

const std::array<SuiteGame, kSuiteSize>& suite_games() {
  static constexpr std::array<SuiteGame, kSuiteSize> kGames{{
      {"char_spot", "PREMIER JEU DE LECTURE", {"COMPTER UN SIGNE DANS UNE GRILLE", "DE CHIFFRES OU DE LETTRES"}},
      {"series_spot", "DEUXIEME JEU DE LECTURE", {"TROUVER UNE SERIE ET SON INVERSE", "PARMI DES SERIES NUMEROTEES"}},
      {"tangled_words",
       "TROISIEME JEU DE LECTURE",
       {"RETROUVER DES MOTS ENCHEVETRES", "PAR GROUPES DE 2 OU 3 LETTRES"}},
      {"word_guess", "9eme JEU DE LECTURE", {"DEVINER UN MOT QUI PASSE VITE", "SUR UN DESSIN QUI LE CACHE"}},
      {"phrase_rebuild", "A L I R 6", {"RECONSTITUER UNE PHRASE AVEC", "SES GROUPES DE MOTS EPARPILLES"}},
      {"word_grid", "A  L  I  R  1  0", {"RETROUVER UN MOT D'UNE LISTE", "DANS UNE GRILLE DE LETTRES"}},
      {"word_recall", "A  L  I  R  5", {"RETENIR LES MOTS D'UNE LISTE", "VUE UN INSTANT"}},
      {"word_locate", "A  L  I  R  8", {"DONNER LE NUMERO D'UN MOT", "DANS UNE LISTE"}},
      {"letter_pair", "RECHERCHES", {"REPERER DEUX LETTRES DANS UNE", "LIGNE DE MOTS QUI DEFILE"}},
  }};
  return kGames;
}

}  // namespace alir
