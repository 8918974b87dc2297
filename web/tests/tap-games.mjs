// Each game of the menu, from its line to its first answer, as a child
// plays it on a touch screen: the text to wait for on the screen (or a
// pattern, for a screen that text alone does not tell), then the keys of the
// on-screen keyboard to tap; `answer` is what shows that the game took the
// answer (right or wrong).
export const kVerdict = "BRAVO|DESOLE|Tres Bien|recommencez|Recommencez|Erreur\\. Il s'agissait de|F A U X|C'EST BIEN|P A R F A I T|Trop tard";
export const games = [
  { name: "char_spot", line: 1, steps: [
    { until: "POUR VALIDER : ENTREE", taps: ["Entrée"] },
    { until: "exercices", taps: ["1"] },
    { until: "?", taps: ["Entrée"] },
  ], answer: kVerdict },
  { name: "series_spot", line: 2, steps: [
    { until: "VALIDATION : ENTREE", taps: ["Entrée"] },
    { until: "La serie  inversee", taps: ["1", "2", "Entrée"] },
  ], answer: kVerdict },
  { name: "tangled_words", line: 3, steps: [
    { until: "VALIDATION : ENTREE", taps: ["Entrée"] },
    { until: " DEBUTANT ", taps: ["1"] },
    { until: "mots de", taps: ["Entrée"] },
    { until: "MOTS DE", taps: ["1", "2", "Entrée"] },
  ], answer: kVerdict },
  { name: "word_guess", line: 4, steps: [
    { until: "Appuyez sur une touche -->", taps: ["Espace"] },
    { until: "Quel mot as-tu vu?", taps: ["C", "H", "A", "T", "Entrée"] },
  ], answer: kVerdict },
  { name: "phrase_rebuild", line: 5, steps: [
    { until: "Appuie sur une touche", taps: ["Espace"] },
    { until: "- Appuyez sur une touche -", taps: ["Espace"] },
    // The time under "Temps" counts: the entry has begun.
    { until: /\n¤ \d+ +¤ {24}¤/, taps: ["A", "Entrée"] },
  ], answer: kVerdict },
  { name: "word_grid", line: 6, steps: [
    { until: "REGLE DU JEU", taps: ["Espace"] },
    { until: "Quel est votre niveau", taps: ["1", "Entrée"] },
    { until: " . .", taps: ["A", "Entrée"] }, // the answer field: a dot a letter
  ], answer: kVerdict },
  { name: "word_recall", line: 7, steps: [
    { until: "REGLE DU JEU", taps: ["Espace"] },
    { until: "Quel est votre niveau", taps: ["1", "Entrée"] },
    { until: ". . . . . . . . . . ", taps: ["A", "Entrée"] },
  ], answer: kVerdict },
  { name: "word_locate", line: 8, steps: [
    { until: "REGLE DU JEU", taps: ["Espace"] },
    { until: "Quel est votre niveau", taps: ["1", "Entrée"] },
    { until: " . .", taps: ["1", "Entrée"] },
  ], answer: kVerdict },
  { name: "letter_pair", line: 9, steps: [
    { until: "REGLE DU JEU", taps: ["Espace"] },
    { until: "Quel est ton niveau", taps: ["1", "Entrée"] },
    { until: "RECHERCHES [", taps: ["Espace"] },
  ], answer: kVerdict + "| 0 /1 | 1 /1 " }, // its verdict may flash: the count of answers shows it too
];
