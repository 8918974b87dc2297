# The libraries that need neither the font nor a screen: the code page and
# the messages, the word lists and the sentence list, the key scripts'
# reader. cmake/Libraries.cmake builds on them; the fuzz targets (fuzz/)
# link them alone.
set(alir_text_root ${CMAKE_CURRENT_LIST_DIR}/..)

# Under the console, the lists and the font's generator alike.
add_library(alir_text STATIC ${alir_text_root}/console/cp437.cpp ${alir_text_root}/console/messages.cpp)
target_include_directories(alir_text PUBLIC ${alir_text_root})

# The word lists and the sentence list: their records and checks.
add_library(alir_lists STATIC ${alir_text_root}/lists/motlst_records.cpp ${alir_text_root}/lists/phrase_list.cpp)
target_link_libraries(alir_lists PUBLIC alir_text)

# Key scripts and key names, read by the replay backend.
add_library(alir_key_script STATIC ${alir_text_root}/console/backend/key_script.cpp
                                   ${alir_text_root}/console/backend/key_map.cpp)
target_link_libraries(alir_key_script PUBLIC alir_text)
