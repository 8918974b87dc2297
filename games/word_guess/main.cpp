#include "app/program_main.h"
#include "games/word_guess/word_guess.h"

int main(int argc, char** argv) { return alir::program_main(argc, argv, "word_guess", alir::play_word_guess); }
