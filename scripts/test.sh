#!/bin/sh
# Installs what is missing, builds twice (warnings as errors; then with the
# address and undefined-behaviour sanitizers) and runs every test in both;
# builds the fuzz targets and runs each over its seeds; then builds the web
# page and tests it in headless Chromium.
set -e
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# What the class's tests open their files with: a spreadsheet for the CSV,
# Chromium and pdfinfo for the printed report.
scripts/install-deps.sh office
scripts/install-deps.sh report
jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DALIR_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DALIR_WERROR=ON -DALIR_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
# The leaks of the system libraries a window loads are left out, and only those.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$PWD/tests/support/lsan.supp ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
# The fuzz targets, built with clang in a folder of their own, so that they
# cannot rot unseen: each runs once over its seed corpus (seconds).
JOBS=$jobs scripts/fuzz.sh 0
# The web page, built with emscripten and tested in headless Chromium.
scripts/test-web.sh
