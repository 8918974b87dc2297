#!/bin/sh
# Installs what is missing, builds, and starts the suite (alir) in a window.
# alir starts in the folder the script was started from, never beside the
# shipped word list, so that the player's own list comes first.
set -e
start=$(pwd)
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
cd "$start"
exec "$root/build/bin/alir" "$@"
