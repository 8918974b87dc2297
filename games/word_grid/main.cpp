/*
 * Entry point that runs play_word_grid through program_main and returns its result.
 */
#include "app/program_main.h"
#include "games/word_grid/word_grid.h"

int main(int argc, char** argv) { return alir::program_main(argc, argv, "word_grid", alir::play_word_grid); }
