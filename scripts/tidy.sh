#!/bin/sh
# Runs clang-tidy with the checks of .clang-tidy over every source of the
# native build (build/compile_commands.json); exits 1 when one warns.
set -e
cd "$(dirname "$0")/.."
scripts/install-deps.sh tidy
[ -f build/compile_commands.json ] || cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DALIR_WERROR=ON >/dev/null
# The generated sources (the font) need the build's own steps first.
cmake --build build -j"${JOBS:-$(nproc)}" >/dev/null
root=$(pwd)
run-clang-tidy -p build -quiet -j"${JOBS:-$(nproc)}" "^$root/(app|bench|classroom|console|frame|games|journal|lists|suite|tests|tools)/"
