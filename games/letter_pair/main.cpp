/*
 * Hands the game and its name to the shared program_main.
 */
#include "app/program_main.h"
#include "games/letter_pair/letter_pair.h"

int main(int argc, char** argv) { return alir::program_main(argc, argv, "letter_pair", alir::play_letter_pair); }
