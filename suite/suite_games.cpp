#include "suite/suite_games.h"

namespace alir {

const std::array<SuiteGame, kSuiteSize>& suite_games() {
  static constexpr std::array<SuiteGame, kSuiteSize> kGames{{
      {"char_spot",
       "PREMIER JEU DE LECTURE",
       "REPERAGE",
       {"COMPTER UN SIGNE DANS UNE GRILLE", "DE CHIFFRES OU DE LETTRES"}},
      {"series_spot",
       "DEUXIEME JEU DE LECTURE",
       "SERIES",
       {"TROUVER UNE SERIE ET SON INVERSE", "PARMI DES SERIES NUMEROTEES"}},
      {"tangled_words",
       "TROISIEME JEU DE LECTURE",
       "SYLLABE",
       {"RETROUVER DES MOTS ENCHEVETRES", "PAR GROUPES DE 2 OU 3 LETTRES"}},
      {"word_guess",
       "9eme JEU DE LECTURE",
       "COUP D'OEIL",
       {"DEVINER UN MOT QUI PASSE VITE", "SUR UN DESSIN QUI LE CACHE"}},
      {"phrase_rebuild", "A L I R 6", "PHRASES", {"RECONSTITUER UNE PHRASE AVEC", "SES GROUPES DE MOTS EPARPILLES"}},
      {"word_grid", "A  L  I  R  1  0", "MOT CACHE", {"RETROUVER UN MOT D'UNE LISTE", "DANS UNE GRILLE DE LETTRES"}},
      {"word_recall", "A  L  I  R  5", "MEMOIRE", {"RETENIR LES MOTS D'UNE LISTE", "VUE UN INSTANT"}},
      {"word_locate", "A  L  I  R  8", "VITESSE", {"DONNER LE NUMERO D'UN MOT", "DANS UNE LISTE"}},
      {"letter_pair", "RECHERCHES", "ATTENTION", {"REPERER DEUX LETTRES DANS UNE", "LIGNE DE MOTS QUI DEFILE"}},
  }};
  return kGames;
}

}  // namespace alir
