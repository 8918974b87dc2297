#!/bin/sh
# Builds the web page and tests it in headless Chromium: the key scripts
# replayed natively and in the page must give the same screens, and real
# keys typed into the page must show on its canvas; and one check, played
# in Chromium, WebKit and Firefox, must pass in each with the same screens.
# Screenshots are kept in build-web/artifacts/.
set -e
cd "$(dirname "$0")/.."
scripts/install-deps.sh web
# The native programs replay the same scripts.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DALIR_WERROR=ON >/dev/null
cmake --build build -j"$(nproc)"
scripts/build-web.sh
cd web/tests
# One test file after the other, each with its own browser (Node 18's test
# runner has no --test-concurrency); every file runs even when one fails.
failed=0
for file in *.test.mjs; do
  node --test "$file" || failed=1
done
exit $failed
