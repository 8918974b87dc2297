#!/bin/sh
# Installs what building, playing and testing need on Debian 12 (run as root,
# or with sudo). Installs nothing that is already there. With "web", also
# what the web page needs: emscripten, esbuild and zopfli to build it; to
# test it, three engines (Chromium, Firefox ESR, WebKitGTK's WebKitWebDriver
# and its MiniBrowser) and the node packages of web/tests (from its lock
# file).
# With "tidy", clang-tidy for scripts/tidy.sh. With "fuzz", clang and its
# libFuzzer and sanitizer runtimes for scripts/fuzz.sh. With "bench", a
# sound server for bench/window_cpu.sh's rows with sound on, and XTest for
# bench/key_echo_x.sh. With "office", LibreOffice's spreadsheet, which opens
# the class's CSV in a test. With "report", Chromium and pdfinfo, which print
# the class's report in a test.
set -e
cd "$(dirname "$0")/.."
packages="cmake g++ make pkg-config libsdl2-dev libx11-dev libpng-dev libsqlite3-dev libgtest-dev console-setup-linux gzip
  xvfb xauth x11-utils xdotool imagemagick bc dpkg-dev file gettext dosfstools mtools"
if [ "$1" = web ]; then
  packages="$packages emscripten esbuild zopfli chromium firefox-esr webkit2gtk-driver nodejs"
  command -v npm >/dev/null 2>&1 || packages="$packages npm"
fi
[ "$1" = tidy ] && packages="$packages clang-tidy"
[ "$1" = fuzz ] && packages="$packages clang libclang-rt-14-dev"
[ "$1" = bench ] && packages="$packages pulseaudio pulseaudio-utils libxtst-dev"
[ "$1" = office ] && packages="$packages libreoffice-calc-nogui"
[ "$1" = report ] && packages="$packages chromium poppler-utils"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
fi
# npm ci again only when the lock file changed since the last time.
if [ "$1" = web ] && ! cmp -s web/tests/package-lock.json web/tests/node_modules/.installed-lock.json; then
  (cd web/tests && npm ci --no-audit --no-fund --loglevel=error && cp package-lock.json node_modules/.installed-lock.json)
fi
