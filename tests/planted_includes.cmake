# cmake -DSCRIPT=<cmake/LayerIncludes.cmake> -DWORK=<folder> -P planted_includes.cmake:
# the check of layers.includes over trees of one source holding one include,
# the faults it must find and the includes it must let through.
set(cases
    # the source, what it includes, whether it may
    "games/char_spot/a.cpp games/char_spot/b.h yes"
    "games/char_spot/a.cpp games/word_grid/word_grid.h no"  # another game
    "games/char_spot/tests/a.cpp games/word_grid/word_grid.h no"
    "frame/a.cpp games/word_grid/word_grid.h no"  # the frame on a game
    "lists/a.cpp frame/word_list.h no"  # a layer on one above it
    "journal/a.cpp suite/menu.h no"
    "suite/a.cpp journal/player_book.h yes"
    "suite/a.cpp games/word_grid/word_grid.h yes"
    "app/a.cpp suite/menu.h yes"
    "console/a.cpp console/backend/replay.h no"  # the console on its backends
    "games/char_spot/a.cpp console/backend/replay.h no"
    "games/char_spot/tests/a.cpp console/backend/headless_backend.h yes"
    "suite/a.cpp suite/tests/random_runs.h no"  # a test's header outside the tests
    "frame/a.cpp <SDL.h> no"
    "console/backend/sdl_backend.cpp <SDL.h> yes"
    "console/backend/unmanaged_x.cpp <SDL_syswm.h> yes"
    "console/backend/replay.cpp <SDL.h> no"
    "console/a.cpp <emscripten.h> no"
    "web/a.cpp <emscripten.h> yes"
    "console/backend/a.cpp <emscripten.h> no"  # the page's backend is the page's
    "console/backend/a.cpp web/bridge.h no"
    "console/a.cpp <sys/stat.h> yes"
    "games/char_spot/a.cpp b.h no"  # a path from the source's own folder
    "console/a.cpp nowhere/x.h no"
    "nowhere/a.cpp console/console.h no")
set(wrong "")
set(n 0)
foreach(case ${cases})
  string(REPLACE " " ";" fields "${case}")
  list(GET fields 0 source)
  list(GET fields 1 include)
  list(GET fields 2 may)
  math(EXPR n "${n} + 1")
  set(root ${WORK}/${n})
  file(REMOVE_RECURSE ${root})
  if(NOT include MATCHES "^<")
    set(include "\"${include}\"")
  endif()
  file(WRITE ${root}/${source} "#include ${include}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DMODE=includes -P ${SCRIPT} RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(may STREQUAL "yes" AND NOT status EQUAL 0)
    string(APPEND wrong "\n  ${case}: refused:\n${out}")
  elseif(may STREQUAL "no" AND (status EQUAL 0 OR NOT out MATCHES "${source}"))
    string(APPEND wrong "\n  ${case}: let through:\n${out}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
if(wrong)
  message(FATAL_ERROR "layers.includes judges planted includes wrongly:${wrong}")
endif()
message(STATUS "layers.includes judges ${n} planted includes rightly")
