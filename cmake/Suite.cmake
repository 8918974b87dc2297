# The nine games in the order of the suite's menu.
set(ALIR_GAMES char_spot series_spot tangled_words word_guess phrase_rebuild word_grid word_recall word_locate letter_pair)

# alir_suite_library(): the suite's menu library over the games this build
# holds. A game is in it when the build has its library <game>_game, whose
# header games/<game>/<game>.h declares int play_<game>(alir::Console&).
function(alir_suite_library)
  set(SUITE_INCLUDES "")
  set(SUITE_ENTRIES "")
  set(suite_libraries "")
  foreach(game ${ALIR_GAMES})
    if(TARGET ${game}_game)
      string(APPEND SUITE_INCLUDES "#include \"games/${game}/${game}.h\"\n")
      string(APPEND SUITE_ENTRIES "      {\"${game}\", play_${game}},\n")
      list(APPEND suite_libraries ${game}_game)
    endif()
  endforeach()
  list(LENGTH suite_libraries built_count)
  message(STATUS "alir suite: ${built_count} of 9 games: ${suite_libraries}")
  set(suite_dir ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../suite)
  configure_file(${suite_dir}/built_games.cpp.in ${CMAKE_CURRENT_BINARY_DIR}/built_games.cpp @ONLY)
  # The menu's help is the guide's table of the games, read again whenever
  # the guide changes; the program carries the guide's tables alone (its
  # lines that start with |), not its prose.
  set(guide ${suite_dir}/../docs/guide.md)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${guide})
  file(READ ${guide} guide_text)
  string(REGEX REPLACE "\n[^|\n][^\n]*" "" guide_text "\n${guide_text}")
  string(REGEX REPLACE "\n\n+" "\n" SUITE_GUIDE "${guide_text}")
  configure_file(${suite_dir}/guide_text.cpp.in ${CMAKE_CURRENT_BINARY_DIR}/guide_text.cpp @ONLY)
  alir_game_library(
    alir_suite
    ${suite_dir}/menu.cpp
    ${suite_dir}/menu_help.cpp
    ${suite_dir}/game_help.cpp
    ${suite_dir}/suite_games.cpp
    ${suite_dir}/menu_screen.cpp
    ${suite_dir}/player_screens.cpp
    ${suite_dir}/results_page.cpp
    ${suite_dir}/class_view.cpp
    ${suite_dir}/word_list_line.cpp
    ${suite_dir}/class_notice.cpp
    ${suite_dir}/sign_pictures.cpp
    ${suite_dir}/numbered_choice.cpp
    ${suite_dir}/teacher_page.cpp
    ${suite_dir}/who_plays.cpp
    ${suite_dir}/class_suite.cpp
    ${CMAKE_CURRENT_BINARY_DIR}/built_games.cpp
    ${CMAKE_CURRENT_BINARY_DIR}/guide_text.cpp)
  target_link_libraries(alir_suite PUBLIC ${suite_libraries} alir_lists alir_sessions alir_class_overview)
endfunction()
