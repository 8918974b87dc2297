#!/bin/sh
# Builds the web page and tests it in headless Chromium: the key scripts
# replayed natively and in the page must give the same screens, and real
# keys typed into the page must show on its canvas. Screenshots are kept in
# build-web/artifacts/.
set -e
cd "$(dirname "$0")/.."
scripts/install-deps.sh web
# The native programs replay the same scripts.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DALIR_WERROR=ON >/dev/null
cmake --build build -j"$(nproc)"
scripts/build-web.sh
cd web/tests
node --test --test-concurrency=1
