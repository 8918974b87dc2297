#include "app/program_main.h"
#include "games/series_spot/series_spot.h"

int main(int argc, char** argv) { return alir::program_main(argc, argv, "series_spot", alir::play_series_spot); }
