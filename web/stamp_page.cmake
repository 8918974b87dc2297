# Makes the page folder from the built program and the page's sources: the
# scripts, style, program and module under names that carry a hash of their
# content (an old script can never load a new module, and a browser may keep
# them for ever), index.html and the service worker naming them, the scripts,
# the service worker and index.html's own scripts without their comments
# (strip_scripts.mjs), and a gzip-compressed copy beside every text and
# module file, made by zopfli (5 % smaller than gzip -9's, and read by every
# browser that takes gzip).
#   cmake -DSOURCE=web -DSCRIPTS="web/page.js;..." -DPROGRAM=build-web/program -DPAGE=build-web/page
#         -DNODE=node -DZOPFLI=zopfli -DWORK=build-web/stripped -P stamp_page.cmake
# SCRIPTS are the page's ES modules, page.js the one index.html starts; they
# import one another as "./NAME.js". WORK is a folder for the stripped ones.
cmake_minimum_required(VERSION 3.25)
foreach(variable SOURCE SCRIPTS PROGRAM PAGE NODE ZOPFLI WORK)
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

# The scripts are stamped as one, with the hash of them all: whichever
# changes, every name does, so a module never meets one of another version,
# and their imports name the stamped files.
function(stamp_scripts)
  file(REMOVE_RECURSE ${WORK})
  file(MAKE_DIRECTORY ${WORK})
  strip(module ${WORK} ${SCRIPTS})
  set(all "")
  set(names "")
  foreach(script ${SCRIPTS})
    get_filename_component(name ${script} NAME_WLE)
    file(SHA256 ${WORK}/${name}.js hash)
    string(APPEND all "${name} ${hash}\n")
    list(APPEND names ${name})
  endforeach()
  string(SHA256 hash "${all}")
  string(SUBSTRING ${hash} 0 12 hash)
  set(files "")
  set(preloads "")
  foreach(script ${SCRIPTS})
    get_filename_component(name ${script} NAME_WLE)
    file(READ ${WORK}/${name}.js text)
    foreach(other ${names})
      string(REPLACE "\"./${other}.js\"" "\"./${other}.${hash}.js\"" text "${text}")
    endforeach()
    string(REGEX MATCH "\"\\./[^\".]+\\.js\"" unknown "${text}")
    if(unknown)
      message(FATAL_ERROR "${script} imports ${unknown}, which is not one of the page's scripts")
    endif()
    file(WRITE ${PAGE}/${name}.${hash}.js "${text}")
    list(APPEND files ${name}.${hash}.js)
    if(NOT name STREQUAL "page")
      string(APPEND preloads "<link rel=\"modulepreload\" href=\"${name}.${hash}.js\">\n")
    endif()
  endforeach()
  if(NOT "page.${hash}.js" IN_LIST files)
    message(FATAL_ERROR "SCRIPTS has no page.js, the script index.html starts")
  endif()
  set(PAGE_JS page.${hash}.js PARENT_SCOPE)
  set(PAGE_PRELOADS "${preloads}" PARENT_SCOPE)
  set(script_files ${files} PARENT_SCOPE)
  set(version "${version}${hash}" PARENT_SCOPE)
endfunction()

set(version "")
stamp_scripts()
stamp(${SOURCE}/page.css PAGE_CSS)
stamp(${PROGRAM}/alir.js PROGRAM_JS)
stamp(${PROGRAM}/alir.wasm PROGRAM_WASM)
stamp(${PROGRAM}/alir-enseignant.js TEACHER_JS)
stamp(${PROGRAM}/alir-enseignant.wasm TEACHER_WASM)
string(SHA256 VERSION "${version}")
string(SUBSTRING ${VERSION} 0 12 VERSION)

# What the service worker keeps: every stamped file but the teacher's
# program, kept once a teacher's page asked for it.
set(stamped_files ${script_files} ${PAGE_CSS} ${PROGRAM_JS} ${PROGRAM_WASM})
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
