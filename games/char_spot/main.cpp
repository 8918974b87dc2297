/*
 * Runs the game as a program by handing play_char_spot to program_main.
 */
#include "app/program_main.h"
#include "games/char_spot/char_spot.h"

int main(int argc, char** argv) { return alir::program_main(argc, argv, "char_spot", alir::play_char_spot); }
