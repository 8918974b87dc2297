#!/bin/sh
# Installs what building, playing and testing need on Debian 12 (run as root,
# or with sudo). Installs nothing that is already there.
set -e
packages="cmake g++ make pkg-config libsdl2-dev libpng-dev libgtest-dev console-setup-linux gzip
  xvfb xauth x11-utils xdotool imagemagick bc dpkg-dev file"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
