#include "app/program_main.h"
#include "games/phrase_rebuild/phrase_rebuild.h"

int main(int argc, char** argv) { return alir::program_main(argc, argv, "phrase_rebuild", alir::play_phrase_rebuild); }
