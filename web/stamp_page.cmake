# Makes the page folder from the built program and the page's sources: the
# script, style, program and module under names that carry a hash of their
# content (an old script can never load a new module, and a browser may keep
# them for ever), index.html and the service worker naming them, and a
# gzip-compressed copy beside every text and module file.
#   cmake -DSOURCE=web -DPROGRAM=build-web/program -DPAGE=build-web/page -P stamp_page.cmake
foreach(variable SOURCE PROGRAM PAGE)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "stamp_page.cmake needs -D${variable}=...")
  endif()
endforeach()

file(MAKE_DIRECTORY ${PAGE})
file(GLOB old ${PAGE}/*.*.js ${PAGE}/*.*.css ${PAGE}/*.*.wasm ${PAGE}/*.gz)
if(old)
  file(REMOVE ${old})
endif()

# Copies file under NAME.HASH.EXT and sets out to that name.
function(stamp file out)
  file(SHA256 ${file} hash)
  string(SUBSTRING ${hash} 0 12 hash)
  get_filename_component(name ${file} NAME_WLE)
  get_filename_component(ext ${file} LAST_EXT)
  set(stamped ${name}.${hash}${ext})
  file(COPY_FILE ${file} ${PAGE}/${stamped})
  set(${out} ${stamped} PARENT_SCOPE)
  set(version "${version}${hash}" PARENT_SCOPE)
endfunction()

set(version "")
stamp(${SOURCE}/page.js PAGE_JS)
stamp(${SOURCE}/page.css PAGE_CSS)
stamp(${PROGRAM}/alir.js PROGRAM_JS)
stamp(${PROGRAM}/alir.wasm PROGRAM_WASM)
string(SHA256 VERSION "${version}")
string(SUBSTRING ${VERSION} 0 12 VERSION)

configure_file(${SOURCE}/index.html ${PAGE}/index.html @ONLY)
configure_file(${SOURCE}/sw.js ${PAGE}/sw.js @ONLY)
configure_file(${SOURCE}/manifest.webmanifest ${PAGE}/manifest.webmanifest COPYONLY)

foreach(file index.html sw.js manifest.webmanifest ${PAGE_JS} ${PAGE_CSS} ${PROGRAM_JS} ${PROGRAM_WASM})
  execute_process(COMMAND gzip -9 -n -k -f ${PAGE}/${file} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip ${file} failed")
  endif()
endforeach()
