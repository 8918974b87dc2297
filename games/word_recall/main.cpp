/*
 * Hands word_recall's name and play function to the shared program start.
 */
#include "app/program_main.h"
#include "games/word_recall/word_recall.h"

int main(int argc, char** argv) { return alir::program_main(argc, argv, "word_recall", alir::play_word_recall); }
