/*
 * Hands word_locate's name and play function to the shared program start.
 */
#include "app/program_main.h"
#include "games/word_locate/word_locate.h"

int main(int argc, char** argv) { return alir::program_main(argc, argv, "word_locate", alir::play_word_locate); }
