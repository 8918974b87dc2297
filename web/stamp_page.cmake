# Makes the page folder from the built program and the page's sources: the
# scripts, style, program and module under names that carry a hash of their
# content (an old script can never load a new module, and a browser may keep
# them for ever), index.html and the service worker naming them, the
# modules bundled into one script, the service worker and index.html's own
# scripts without their comments (strip_scripts.mjs), and a gzip-compressed
# copy beside every text and module file, made by zopfli (5 % smaller than
# gzip -9's, and read by every browser that takes gzip).
#   cmake -DSOURCE=web -DSCRIPTS="web/page.js;..." -DPROGRAM=build-web/program -DPAGE=build-web/page
#         -DNODE=node -DESBUILD=esbuild -DZOPFLI=zopfli -DWORK=build-web/bundle -P stamp_page.cmake
# SCRIPTS are the page's ES modules, page.js the one index.html starts; they
# import one another as "./NAME.js". WORK is a folder for their bundle.
cmake_minimum_required(VERSION 3.25)
foreach(variable SOURCE SCRIPTS PROGRAM PAGE NODE ESBUILD ZOPFLI WORK)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "stamp_page.cmake needs -D${variable}=...")
  endif()
endforeach()

file(MAKE_DIRECTORY ${PAGE})
file(GLOB old ${PAGE}/*.*.js ${PAGE}/*.*.css ${PAGE}/*.*.wasm ${PAGE}/*.gz)
if(old)
  file(REMOVE ${old})
endif()

# Writes the files, stripped, into folder; kind: module or script.
function(strip kind folder)
  execute_process(COMMAND ${NODE} ${SOURCE}/strip_scripts.mjs ${kind} ${folder} ${ARGN} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "stripping ${ARGN} failed")
  endif()
endfunction()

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
# The page's modules as one script, bundled from page.js by esbuild, without
# their comments and the blanks that only lay them out: one request rather
# than one a module. Every module is copied to WORK first, so that the
# imports of the built ones (./session_fields.js) find them beside the others.
file(REMOVE_RECURSE ${WORK})
file(COPY ${SCRIPTS} DESTINATION ${WORK}/modules)
execute_process(
  COMMAND ${ESBUILD} ${WORK}/modules/page.js --bundle --format=esm --minify-whitespace --minify-syntax --log-level=warning
          --outfile=${WORK}/page.js
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "bundling the page's scripts failed")
endif()
stamp(${WORK}/page.js PAGE_JS)
stamp(${SOURCE}/page.css PAGE_CSS)
stamp(${PROGRAM}/alir.js PROGRAM_JS)
stamp(${PROGRAM}/alir.wasm PROGRAM_WASM)
stamp(${PROGRAM}/alir-enseignant.js TEACHER_JS)
stamp(${PROGRAM}/alir-enseignant.wasm TEACHER_WASM)
string(SHA256 VERSION "${version}")
string(SUBSTRING ${VERSION} 0 12 VERSION)

# What the service worker keeps: every stamped file but the teacher's
# program, kept once a teacher's page asked for it.
set(stamped_files ${PAGE_JS} ${PAGE_CSS} ${PROGRAM_JS} ${PROGRAM_WASM})
set(PAGE_FILES "")
foreach(file ${stamped_files})
  string(APPEND PAGE_FILES "  \"${file}\",\n")
endforeach()

configure_file(${SOURCE}/index.html ${PAGE}/index.html @ONLY)
strip(page ${PAGE} ${PAGE}/index.html)
configure_file(${SOURCE}/sw.js ${PAGE}/sw.js @ONLY)
strip(script ${PAGE} ${PAGE}/sw.js)
configure_file(${SOURCE}/manifest.webmanifest ${PAGE}/manifest.webmanifest COPYONLY)

foreach(file index.html sw.js manifest.webmanifest ${stamped_files} ${TEACHER_JS} ${TEACHER_WASM})
  execute_process(COMMAND ${ZOPFLI} ${PAGE}/${file} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "zopfli ${file} failed")
  endif()
endforeach()
