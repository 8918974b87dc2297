# The libraries under the games, each defined here once for the window's
# build (CMakeLists.txt) and the page's (web/CMakeLists.txt): the code page
# and messages, the console and its backends, the lists, the frame and the
# journal. The games' libraries are in their folders and the menu's in
# cmake/Suite.cmake, which both builds add alike. The window's build has the
# PNG writer, the SDL window, the lists' files and the SQLite journal; the
# page's own backend is in web/.
#
# alir_font_gen is the program that makes the font's source: the target
# font_gen in the window's build, a native build's program for the page.
set(alir_root ${CMAKE_CURRENT_LIST_DIR}/..)

# The font, generated from the PC font of Debian's console-setup-linux.
set(ALIR_FONT_PSF "/usr/share/consolefonts/Uni2-VGA8.psf.gz" CACHE FILEPATH "8x8 PSF1 font with a Unicode table")
if(NOT EXISTS ${ALIR_FONT_PSF})
  message(FATAL_ERROR "${ALIR_FONT_PSF} is missing: install console-setup-linux")
endif()
set(alir_font_psf ${CMAKE_CURRENT_BINARY_DIR}/font.psf)
set(alir_font_cpp ${CMAKE_CURRENT_BINARY_DIR}/font_data.cpp)
add_custom_command(
  OUTPUT ${alir_font_psf}
  COMMAND sh -c "gzip -dc \"$0\" > \"$1\"" ${ALIR_FONT_PSF} ${alir_font_psf}
  DEPENDS ${ALIR_FONT_PSF}
  VERBATIM
  COMMENT "Unpacking the console font")
add_custom_command(
  OUTPUT ${alir_font_cpp}
  COMMAND ${alir_font_gen} ${alir_font_psf} ${alir_font_cpp}
  DEPENDS ${alir_font_gen} ${alir_font_psf}
  COMMENT "Making the 8x8 font source")

# The code page and messages, the lists and the key scripts' reader: they
# need no font, so the fuzz targets' build uses them too.
include(${CMAKE_CURRENT_LIST_DIR}/TextLibraries.cmake)

# Files read by name without waiting, and made for the user alone: under the
# console's data files and the lists' files alike.
add_library(alir_plain_files STATIC ${alir_root}/console/plain_file.cpp ${alir_root}/console/user_files.cpp)
target_link_libraries(alir_plain_files PUBLIC alir_text)

add_library(
  alir_console STATIC
  ${alir_root}/console/console.cpp
  ${alir_root}/console/data_file.cpp
  ${alir_root}/console/game_report.cpp
  ${alir_root}/console/graphics.cpp
  ${alir_root}/console/output_file.cpp
  ${alir_root}/console/program_folder.cpp
  ${alir_root}/console/random.cpp
  ${alir_root}/console/render.cpp
  ${alir_root}/console/run_game.cpp
  ${alir_root}/console/screen.cpp
  ${alir_root}/console/screen_text.cpp
  ${alir_root}/console/session.cpp
  ${alir_root}/console/sha256.cpp
  ${alir_root}/console/tone_track.cpp
  ${alir_font_cpp})
target_link_libraries(alir_console PUBLIC alir_text alir_plain_files)

# The replay backend (key scripts); only programs and tests link a backend.
add_library(alir_headless STATIC ${alir_root}/console/backend/headless_backend.cpp ${alir_root}/console/backend/replay.cpp
                                 ${alir_root}/console/backend/script_origin.cpp)
target_link_libraries(alir_headless PUBLIC alir_console alir_key_script)

alir_game_library(alir_frame ${alir_root}/frame/word_list.cpp ${alir_root}/frame/drill_frame.cpp
                  ${alir_root}/frame/exercise_frame.cpp)

# The players' names, the sessions made from the games' reports, their
# fields, what each game scores, and their CSV.
add_library(alir_sessions STATIC ${alir_root}/journal/player_name.cpp ${alir_root}/journal/session_record.cpp
                                 ${alir_root}/journal/session_fields.cpp ${alir_root}/journal/game_scores.cpp
                                 ${alir_root}/journal/csv_export.cpp)
target_link_libraries(alir_sessions PUBLIC alir_console alir_lists)

# The class at a glance and its HTML report: of the class folder's layer,
# but with no file of their own, so that the page's build holds them too.
add_library(
  alir_class_overview STATIC
  ${alir_root}/classroom/class_overview.cpp
  ${alir_root}/classroom/class_report_html.cpp
)
target_link_libraries(alir_class_overview PUBLIC alir_sessions)

if(NOT EMSCRIPTEN)
  # Screens as PNG files, for the replays' screenshots and the window's.
  add_library(alir_png STATIC ${alir_root}/console/png_file.cpp)
  target_link_libraries(alir_png PUBLIC alir_console PNG::PNG)
  target_link_libraries(alir_headless PUBLIC alir_png)

  add_library(
    alir_sdl STATIC ${alir_root}/console/backend/sdl_backend.cpp ${alir_root}/console/backend/destroyed_x_window.cpp
                    ${alir_root}/console/backend/screenshot_file.cpp ${alir_root}/console/backend/speaker.cpp
                    ${alir_root}/console/backend/unmanaged_x.cpp ${alir_root}/console/backend/window_picture.cpp)
  target_link_libraries(alir_sdl PUBLIC alir_console alir_headless PkgConfig::SDL2)
  if(X11_FOUND)
    target_link_libraries(alir_sdl PRIVATE PkgConfig::X11)
    target_compile_definitions(alir_sdl PRIVATE ALIR_HAVE_X11)
  endif()

  # The lists' files, and the search for the folder that holds them.
  add_library(alir_list_files STATIC ${alir_root}/lists/motlst_files.cpp ${alir_root}/lists/word_folder.cpp)
  target_link_libraries(alir_list_files PUBLIC alir_lists alir_plain_files)

  # The journal kept in SQLite, its CSV file, and alir journal.
  add_library(alir_journal STATIC ${alir_root}/journal/journal.cpp ${alir_root}/journal/journal_file.cpp ${alir_root}/journal/journal_book.cpp
                                  ${alir_root}/journal/journal_command.cpp)
  target_link_libraries(alir_journal PUBLIC alir_sessions SQLite::SQLite3 PRIVATE alir_list_files)
endif()

if(NOT EMSCRIPTEN)
  # The class folder: its files, the device's classes, the results of every
  # device, the class's report. One source a line, each part adding its own.
  add_library(
    alir_classroom STATIC
    ${alir_root}/classroom/class_text.cpp
    ${alir_root}/classroom/local_time.cpp
    ${alir_root}/classroom/roster.cpp
    ${alir_root}/classroom/random_id.cpp
    ${alir_root}/classroom/text_fields.cpp
    ${alir_root}/classroom/device_identity.cpp
    ${alir_root}/classroom/class_folder.cpp
    ${alir_root}/classroom/class_search.cpp
    ${alir_root}/classroom/device_classes.cpp
    ${alir_root}/classroom/class_readme.cpp
    ${alir_root}/classroom/class_command.cpp
    ${alir_root}/classroom/results_file.cpp
    ${alir_root}/classroom/class_results.cpp
    ${alir_root}/classroom/forgotten.cpp
    ${alir_root}/classroom/class_report_command.cpp
  )
  target_link_libraries(alir_classroom PUBLIC alir_sessions alir_list_files alir_class_overview)

  # The class's results as the device keeps them in its journal: its own
  # file in parties/, and alir journal's commands with --class.
  add_library(alir_class_journal STATIC ${alir_root}/classroom/results_writer.cpp
                                        ${alir_root}/classroom/class_journal_command.cpp)
  target_link_libraries(alir_class_journal PUBLIC alir_classroom alir_journal)
endif()
