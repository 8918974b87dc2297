/*
 * Builds two French texts for the teacher as strings: the guide to a class folder and the comment
 * lines that head its list of pupils. Nothing is written to disk here; the caller gets the string.
 * The guide takes the list of signs and the longest name from the code that defines them, so those
 * two follow a change by themselves. The rest of the wording is typed by hand.
 */
#include "classroom/class_readme.h"

#include "classroom/roster.h"
#include "journal/player_name.h"

namespace alir {

// The file names, the " / " between groups and the alir commands are plain words in this text, so
// a change to one of them elsewhere has to be repeated here. class_name goes in as it is: the
// guide is plain text and needs no escaping. It is made a std::string first because a literal and
// a string_view cannot be joined with +.
std::string class_readme(std::string_view class_name) {
  return "LISEZMOI : le dossier de la classe « " + std::string(class_name) +
         " » pour alir\n"
         "\n"
         "Partagez ce dossier entre les appareils par le moyen de l'école : un\n"
         "dossier du réseau, le service de fichiers de l'école, Syncthing ou une clé\n"
         "USB. Sur chaque appareil, une fois : alir class use DOSSIER. Une clé montée\n"
         "ailleurs la fois suivante est retrouvée d'elle-même.\n"
         "\n"
         "LES FICHIERS\n"
         "  classe.txt   le nom de la classe et son identifiant : ne le modifiez pas.\n"
         "  eleves.txt   les prénoms des élèves, un par ligne.\n"
         "  mots.txt     les mots de la semaine, un par ligne (comme pour motlst build).\n"
         "               Vide : les jeux prennent la liste de l'appareil.\n"
         "  phrases.txt  les phrases de la semaine du jeu 5, une par ligne, en quatre\n"
         "               groupes séparés par \" / \" :\n"
         "               Le chat / dort / sur le tapis / du salon.\n"
         "  parties/     les résultats, un fichier par appareil : n'y touchez pas.\n"
         "  oublis.txt   les élèves à oublier (alir journal forget).\n"
         "\n"
         "AJOUTER UN ÉLÈVE\n"
         "Une ligne de plus dans eleves.txt : le prénom seul, ou suivi d'un signe\n"
         "pour l'enfant qui ne sait pas encore lire son prénom :\n"
         "  Léa ; chat\n"
         "Les signes : " +
         sign_list() +
         ".\n"
         "Un prénom a au plus " +
         std::to_string(kNameMax) +
         " lettres (lettres, chiffres, espaces, traits d'union).\n"
         "Deux prénoms pareils : distinguez-les, Lucas et Lucas B.\n"
         "Les lignes vides et celles qui commencent par # ne comptent pas.\n"
         "\n"
         "Après chaque modification, alir class check DOSSIER dit ce qui ne va pas,\n"
         "ligne par ligne. Tant qu'un fichier a une ligne fausse, les appareils\n"
         "gardent sa dernière bonne version, et le menu le signale.\n"
         "\n"
         "LA TOUCHE DE L'ENSEIGNANT\n"
         "Sur l'écran « QUI JOUE ? », F10 ouvre la vue de la classe ; Q y quitte alir.\n"
         "Les enfants ne la voient jamais depuis leur menu.\n"
         "\n"
         "VIE PRIVÉE\n"
         "- Des prénoms seulement, jamais de nom de famille.\n"
         "- Les données restent dans ce dossier et sur les appareils : alir n'utilise\n"
         "  aucun service en ligne.\n"
         "- Partagez ce dossier par le service de fichiers de l'école, pas par un\n"
         "  nuage grand public.\n"
         "- Sur la page web, le dossier classes/ ne doit être servi que sur le réseau\n"
         "  de l'école ou derrière sa connexion : un serveur public publierait les\n"
         "  prénoms.\n";
}

// The sample pupil stands behind a # like the other lines, so a fresh file shows the form of a
// line without adding a pupil. The final newline lets the first real name start on its own line.
std::string roster_head() {
  return "# Les prénoms des élèves, un par ligne, et si besoin un signe après « ; » :\n"
         "# Léa ; chat\n"
         "# Les lignes qui commencent par # ne comptent pas. Voir LISEZMOI.txt.\n";
}

}  // namespace alir
