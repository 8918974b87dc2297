/*
 * Hands the command line and play_tangled_words to the shared program_main.
 */
#include "app/program_main.h"
#include "games/tangled_words/tangled_words.h"

int main(int argc, char** argv) { return alir::program_main(argc, argv, "tangled_words", alir::play_tangled_words); }
