# Game and frame code sees time, keys, randomness, files and the exit only
# through the console. alir_game_library() builds such a library and forces
# in a header that turns the C library's ways around the console into
# compile errors.
# Found from this file, so that the web page's own project can include it too.
set(alir_seam_guard ${CMAKE_CURRENT_LIST_DIR}/../console/seam_guard.h)
# What its code may include is the table of cmake/Layers.cmake.
function(alir_game_library name)
  add_library(${name} STATIC ${ARGN})
  target_link_libraries(${name} PUBLIC alir_console)
  target_compile_options(${name} PRIVATE -include ${alir_seam_guard})
endfunction()

# The tests of a game: GoogleTest cases, replays through the test support.
function(alir_game_test name)
  if(NOT ALIR_TESTS)
    return()
  endif()
  cmake_parse_arguments(arg "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} alir_test_support GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()
