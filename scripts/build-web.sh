#!/bin/sh
# Builds the web page into build-web/page/ (index.html, the service worker,
# the manifest and icons, the script, style, program and module under
# stamped names, with their .gz copies): the programs compiled to
# WebAssembly with Debian's emscripten. The build-time tools come from the
# native build in build/.
set -e
cd "$(dirname "$0")/.."
jobs=$(nproc)
[ -f build/CMakeCache.txt ] || cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DALIR_WERROR=ON >/dev/null
cmake --build build -j"$jobs" --target font_gen icon_gen motlst
# Debian's emscripten looks for its node modules there.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S web -B build-web -DALIR_WERROR=ON -DALIR_HOST_BUILD="$PWD/build" >/dev/null
cmake --build build-web -j"$jobs"
echo "The page is in build-web/page/"
