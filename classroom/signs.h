// The signs a roster may give a child who cannot read their name yet: the
// names the teacher writes after "; " in eleves.txt, one shipped picture
// each. Written without accents, as a name is folded.
#pragma once

#include <array>
#include <string_view>

namespace alir {

inline constexpr std::array<std::string_view, 24> kSigns{
    "chat",   "chien",   "lapin", "poisson", "oiseau", "papillon", "escargot",  "soleil",
    "lune",   "etoile",  "nuage", "fleur",   "arbre",  "pomme",    "cerise",    "maison",
    "bateau", "voiture", "velo",  "ballon",  "coeur",  "cle",      "parapluie", "fusee",
};

}  // namespace alir
