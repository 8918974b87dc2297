#!/bin/sh
# Installs the Debian package into a clean Debian 12 root and plays from
# there: apt brings the dependencies the package names, the installed alir
# finds the shipped word list from a folder without one, motlst checks it,
# and the desktop entry and icons stand where the desktop looks.
#   scripts/check-deb.sh [BUILD_FOLDER]   (default: build; needs root and debootstrap)
# The clean root is made once with debootstrap and kept, with the packages
# apt fetches, in $ALIR_DEB_CACHE (default /var/cache/alir-check-deb).
set -eu
build=$(realpath "${1:-build}")
cache=${ALIR_DEB_CACHE:-/var/cache/alir-check-deb}
. "$(dirname "$0")/clean-root.sh"

(cd "$build" && cpack -G DEB > cpack.log 2>&1) || fail "cpack: see $build/cpack.log"
deb=$(ls "$build"/alir_*_amd64.deb | head -n 1)

open_root check-deb
cp "$deb" "$root/tmp/"
cat > "$root/tmp/suite.keys" << 'EOF'
# The menu, then word_recall up to its first list of words.
until 1 8 " A L I R : JEUX DE LECTURE "
expect 3 5 "1 PREMIER JEU DE LECTURE"
until 23 3 ">> ESC POUR QUITTER"
type "7"
until "REGLE DU JEU"
key SPACE
until 22 3 "Quel est votre niveau"
type "1\r"
wait 3000
expect-not 17 3 "LE JEU S'EST ARRETE"
expect 20 2 "TEMPS"
expect-not 3 2 " "
EOF

in_root apt-get update -q > "$root/tmp/apt.log" 2>&1 || fail "apt-get update: $(tail -5 "$root/tmp/apt.log")"
in_root sh -c "cd /tmp && apt-get install -y --no-install-recommends ./$(basename "$deb") desktop-file-utils" \
  >> "$root/tmp/apt.log" 2>&1 || fail "installing the package: $(tail -15 "$root/tmp/apt.log")"
echo "installed $(basename "$deb") and its dependencies in a clean Debian 12"

# A player, in a folder without a word list, with none of their own.
in_root useradd -m pupil
in_root su pupil -c 'mkdir -p ~/empty && cd ~/empty && alir --replay /tmp/suite.keys --screen /tmp/screen.txt' \
  > "$root/tmp/alir.log" 2>&1 || fail "alir: $(cat "$root/tmp/alir.log")"
grep -qE '^¤[A-Z]' "$root/tmp/screen.txt" || fail "no words on the screen: $(head -5 "$root/tmp/screen.txt")"
in_root su pupil -c 'cd ~/empty && /usr/libexec/alir/MENU.EXE --replay /tmp/suite.keys' \
  > "$root/tmp/menu.log" 2>&1 || fail "MENU.EXE: $(cat "$root/tmp/menu.log")"
echo "alir and MENU.EXE: menu, word_recall and the shipped words"

in_root motlst check /usr/share/alir/MOTLST || fail "motlst check"

for f in /usr/share/applications/alir.desktop /usr/share/icons/hicolor/48x48/apps/alir.png \
  /usr/share/icons/hicolor/96x96/apps/alir.png /usr/share/icons/hicolor/192x192/apps/alir.png; do
  [ -f "$root$f" ] || fail "$f is not installed"
done
in_root desktop-file-validate /usr/share/applications/alir.desktop || fail "desktop-file-validate"
echo "desktop entry and icons: in place"
echo "check-deb: all good"
