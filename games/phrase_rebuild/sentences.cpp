#include "games/phrase_rebuild/sentences.h"

namespace alir::phrase {
namespace {

constexpr std::array<Sentence, kSentenceCount> kTable{{
    {{"Mon bateau", "partira", "demain", "pour l'Amerique."}},
    {{"Le travail", "mene a", "la", "richesse."}},
    {{"Il s'assoit", "sur", "un banc", "proche de l'entree."}},
    {{"Le renard", " guette", " les poules", " du fermier."}},
    {{"Maitre Corbeau,", "sur un arbre perche,", "tenait en son bec", "un fromage."}},
    {{"Le chat", "dort", "sur le tapis", "du salon."}},
    {{"Rien ne sert", "de courir ;", "il faut partir", "a point."}},
    {{"Ma soeur", "lit un livre", "dans", "le jardin."}},
    {{"Il pleure", "dans mon coeur", "comme il pleut", "sur la ville."}},
    {{"Le facteur", "apporte", "une lettre", "a ma mere."}},
    {{"Demain, des l'aube,", "a l'heure ou blanchit", "la campagne,", "je partirai."}},
    {{"Les enfants", "jouent", "dans la cour", "de l'ecole."}},
    {{"La raison", "du plus fort", "est toujours", "la meilleure."}},
    {{"Le soleil", "se leve", "tous les matins", "a l'est."}},
    {{"On a souvent", "besoin", "d'un plus petit", "que soi."}},
    {{"Mon grand-pere", "plante", "des tomates", "au printemps."}},
    {{"Patience et", "longueur de temps", "font plus que force", "ni que rage."}},
    {{"Le boulanger", "cuit", "le pain", "avant l'aube."}},
    {{"Tout flatteur", "vit aux depens", "de celui", "qui l'ecoute."}},
    {{"Petit", "poisson", "deviendra", "grand."}},
    {{"Demain matin,", "nous irons", "a la plage", "en velo."}},
    {{"Il faut,", "autant qu'on peut,", "obliger", "tout le monde."}},
    {{"La petite fille", "cueille", "des fleurs", "pour sa maman."}},
    {{"Un tiens", "vaut mieux", "que deux", "tu l'auras."}},
    {{"Le train", "entre en gare", "avec dix minutes", "de retard."}},
    {{"Qui va", "a la chasse", "perd", "sa place."}},
    {{"Les oiseaux", "chantent", "dans les arbres", "du parc."}},
    {{"Pierre", "qui roule", "n'amasse pas", "mousse."}},
    {{"Le chien", "du voisin", "aboie", "toute la nuit."}},
    {{"Il ne faut pas", "vendre la peau", "de l'ours avant", "de l'avoir tue."}},
    {{"Mon frere", "a perdu", "ses clefs", "dans la neige."}},
    {{"La nuit,", "tous les chats", "sont", "gris."}},
    {{"Papa", "repeint", "la porte", "de la cuisine."}},
}};

}  // namespace

const std::array<Sentence, kSentenceCount>& sentence_table() { return kTable; }

}  // namespace alir::phrase
