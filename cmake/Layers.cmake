# Which code may include which: the layers from the ground up, each a folder
# with what it holds and the layers it may include besides its own folder;
# then the libraries whose headers only some files may include. The test
# layers.includes (cmake/LayerIncludes.cmake) fails on any include outside
# this table, layers.doc when docs/architecture.md does not show it.
#
# A layer is its folder without the folders that are layers of their own
# (console/ without console/backend/). games/<game> is every game: a game
# includes its own folder, never another game's. The tests of a layer
# (<folder>/tests/) may include what it may, the layer itself, and the
# layers that drive it in a test, alir_test_includes.

set(alir_layers "")
macro(alir_layer folder holds)
  string(MAKE_C_IDENTIFIER "${folder}" id)
  list(APPEND alir_layers "${folder}")
  set(alir_holds_${id} "${holds}")
  set(alir_includes_${id} ${ARGN})
endmacro()

set(alir_libraries "")
# name, a regular expression on the included path, the files and folders
# (ending with /) that may include it.
macro(alir_library name headers)
  list(APPEND alir_libraries ${name})
  set(alir_headers_${name} "${headers}")
  set(alir_users_${name} ${ARGN})
endmacro()

alir_layer(console "what the games call: screen, text, drawing, keys, time, random numbers, speaker, files; \
with the standard library, POSIX, libintl and libpng")
alir_layer(console/backend "where the console meets the world: the replay backend (key scripts), the SDL window"
           console)
alir_layer(lists "the word lists and the sentence list: records, checks, files, the folder that holds them" console)
alir_layer(frame "the word list the games read, the drill frame, the exercise frame" console lists)
alir_layer(games/<game> "a game: its own steps only" console lists frame)
alir_layer(journal "the players' results, kept in SQLite from the session's events" console lists)
alir_layer(classroom "the class folder: its roster, its lists, the results of every device, the class's report"
           console lists journal)
alir_layer(suite "the menu and its pages" console lists frame games/<game> journal classroom)
alir_layer(app "the mains: the nine games', alir's and motlst's (options, pick a backend, run)" console
           console/backend lists frame games/<game> journal classroom suite)
alir_layer(web "the web page: its main, its backend (the canvas), its bridge to the page's scripts, its word list and \
journal" console console/backend lists frame games/<game> journal classroom suite)
alir_layer(tools "the build-time programs: the font source, the icon" console)
alir_layer(tests/support "what the tests share: replays in the test's process, screens, tones" console console/backend)
alir_layer(tests "the tests of the console, the backends and the mains" console console/backend lists frame
           games/<game> journal classroom suite app tests/support)
alir_layer(bench "the benchmarks: programs that print what they measured" console console/backend lists frame
           games/<game> journal classroom suite suite/tests tests/support)

alir_layer(fuzz "the fuzz targets: the readers of the files a user hands the programs" console console/backend lists)

set(alir_test_includes console/backend tests/support)

alir_library(SDL "^SDL" console/backend/sdl_backend.cpp console/backend/unmanaged_x.cpp console/backend/destroyed_x_window.cpp tests/backend/
             bench/key_latency.cpp)
alir_library(emscripten "^emscripten" web/)
alir_library(libintl "^libintl[.]h$" console/messages.cpp)
alir_library(libpng "^png[.]h$" console/png_file.cpp tools/icon_gen.cpp games/word_guess/tests/png_golden.cpp)
alir_library(SQLite "^sqlite3[.]h$" journal/)
