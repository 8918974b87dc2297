// Forced into every game and frame source file. A game sees time, keys,
// randomness, files and the end of the program only through the console, so
// that a run is reproducible from its key script; the identifiers below are
// the usual ways around it and become compile errors here.
#pragma once

// The standard headers that declare them come first, so that their own use
// of these names is not affected.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#pragma GCC poison exit abort quick_exit _Exit system getenv
#pragma GCC poison printf puts fopen freopen fprintf cout cerr ifstream ofstream fstream
#pragma GCC poison rand srand random_device mt19937 default_random_engine
#pragma GCC poison time clock steady_clock system_clock high_resolution_clock this_thread
