/*
 * Holds the three word lists and cuts words into the letter groups that get tangled.
 * fill_word_tables pairs each list with its word length, and of_length picks a table by that
 * length. The words are views of string literals and the groups are views into the word given, so
 * no text is copied.
 */
#include "games/tangled_words/word_tables.h"

#include <stdexcept>

namespace alir::tangled {
namespace {

// Position gives the word its number: FAMINE, at index 0, is number 1. A list cut short would
// still compile and leave empty words at its end.
constexpr std::array<std::string_view, kWordCount> kSix{"FAMINE", "GARAGE", "INDICE", "FLEUVE", "IVOIRE", "GLOIRE",
                                                        "FLACON", "GIRAFE", "INJURE", "GROUPE", "FARINE", "IRONIE",
                                                        "ACAJOU", "LARDON", "VOISIN", "JARDIN", "MAISON", "JAMBON",
                                                        "MANEGE", "LOISIR", "LEGION", "MARINE", "LETTRE", "MUSEAU"};

constexpr std::array<std::string_view, kWordCount> kEight{
    "EMPEREUR", "ELEPHANT", "INCENDIE", "TOILETTE", "ATTENTAT", "MASCULIN", "ORIGINAL", "BATAILLE",
    "BRETELLE", "MAGICIEN", "AVIATION", "AIGUILLE", "ALTITUDE", "APERITIF", "ARAIGNEE", "ASPIRINE",
    "AQUARIUM", "APPAREIL", "ASSASSIN", "ASSIETTE", "CASSETTE", "DISTRAIT", "FLATTEUR", "PORTRAIT"};

// TREMPETTE and TROMPETTE differ in their first group alone, TRE or TRO.
constexpr std::array<std::string_view, kWordCount> kNine{
    "ADMIRABLE", "BRINDILLE", "BLANCHEUR", "CAPITAINE", "CARACTERE", "CHEVALIER", "CURIOSITE", "DIFFERENT",
    "DIFFICILE", "EXTERIEUR", "TREMPETTE", "GIBECIERE", "EXTREMITE", "IMPATIENT", "IMPORTANT", "IMPRUDENT",
    "INFERIEUR", "INTERIEUR", "INVISIBLE", "PRECEDENT", "PRINTEMPS", "TROMPETTE", "VAISSELLE", "TENDRESSE"};

}  // namespace

// The reference points into this object and is valid only as long as the object lives.
const WordTable& WordTables::of_length(int length) const {
  switch (length) {
    case 6:
      return six;
    case 8:
      return eight;
    case 9:
      return nine;
    default:
      throw std::invalid_argument("no word table of that length");
  }
}

WordTables fill_word_tables() { return WordTables{{6, kSix}, {8, kEight}, {9, kNine}}; }

bool word_count_fits(int count) { return count >= 12 && count <= kWordCount; }

void check_word_count(Console& console, int count) {
  if (word_count_fits(count)) return;
  console.clear_screen();
  console.move_cursor(1, 1);
  console.write_line("REVOIR LE NOMBRE DE MOTS");
}

int group_count(int length) { return length == 8 ? 4 : 3; }

std::vector<std::string_view> letter_groups(std::string_view word) {
  const int count = group_count(static_cast<int>(word.size()));
  // The division is exact for lengths 6, 8 and 9; a word of 7 would give groups of 2 and lose its
  // last letter.
  const std::size_t size = word.size() / static_cast<std::size_t>(count);
  std::vector<std::string_view> groups;
  for (int g = 0; g < count; ++g) groups.push_back(word.substr(static_cast<std::size_t>(g) * size, size));
  return groups;
}

}  // namespace alir::tangled
