#!/bin/sh
# Installs the build into a temporary prefix and plays from there: alir
# finds the shipped word list, or the player's own one first; MENU.EXE,
# beside the games, starts the menu. Arguments: the build folder, the
# folder of this script.
set -u
export LANGUAGE= LC_ALL=C  # the messages as written, whatever the locale of the machine
build=$1
here=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
cmake --install "$build" --prefix "$dir/prefix" > "$dir/install.txt" || fail "install: $(cat "$dir/install.txt")"
for f in bin/alir bin/motlst libexec/alir/MENU.EXE share/alir/MOTLST share/applications/alir.desktop \
  share/locale/fr/LC_MESSAGES/alir.mo \
  share/icons/hicolor/48x48/apps/alir.png share/doc/alir/README.md share/doc/alir/guide.md; do
  [ -e "$dir/prefix/$f" ] || fail "$f is not installed"
done
"$dir/prefix/bin/motlst" check "$dir/prefix/share/alir/MOTLST" > /dev/null || fail "the shipped MOTLST does not check"
# The installed programs find their French messages.
LANG=fr_FR.UTF-8 LANGUAGE='' LC_ALL='' "$dir/prefix/bin/motlst" check "$dir/nothing" 2>&1 | grep -q "impossible de lire" ||
  fail "the installed motlst does not speak French"

# Started from a folder without a word list, by a player who has none.
mkdir -p "$dir/home" "$dir/elsewhere"
cd "$dir/elsewhere" || exit 1
HOME="$dir/home" XDG_DATA_HOME="" "$dir/prefix/bin/alir" --replay "$here/installed_word_list.keys" --screen screen.txt \
  2> err.txt || fail "alir with the shipped list: $(cat err.txt)"
grep -q "ZEBRE" screen.txt && fail "the shipped list holds no ZEBRE"

# The player's own list wins over the shipped one.
mkdir -p "$dir/home/.local/share/alir"
i=0
while [ $i -lt 300 ]; do echo zèbre; i=$((i + 1)); done > "$dir/words.txt"
"$dir/prefix/bin/motlst" build "$dir/words.txt" "$dir/home/.local/share/alir/MOTLST" > /dev/null || fail "motlst build"
HOME="$dir/home" XDG_DATA_HOME="" "$dir/prefix/bin/alir" --replay "$here/installed_word_list.keys" --screen screen.txt \
  2> err.txt || fail "alir with the player's list: $(cat err.txt)"
grep -q "^¤ZEBRE" screen.txt || fail "the player's list is not used: $(head -5 screen.txt)"

# MENU.EXE beside the games starts the menu.
HOME="$dir/home" "$dir/prefix/libexec/alir/MENU.EXE" --replay "$here/menu.keys" 2> err.txt ||
  fail "MENU.EXE: $(cat err.txt)"
# The Debian package holds the same, and runs from where it unpacks.
if command -v cpack > /dev/null && command -v dpkg-deb > /dev/null; then
  cpack --config "$build/CPackConfig.cmake" -B "$dir/package" > "$dir/cpack.txt" 2>&1 || fail "cpack: $(cat "$dir/cpack.txt")"
  deb=$(ls "$dir"/package/alir_*.deb) || fail "no package made"
  for lib in libsdl2-2.0-0 libsqlite3-0; do
    dpkg-deb -f "$deb" Depends | grep -q "$lib" || fail "the package does not depend on $lib: $(dpkg-deb -f "$deb" Depends)"
  done
  dpkg-deb -x "$deb" "$dir/root" || fail "cannot unpack $deb"
  rm -f screen.txt
  HOME="$dir/empty" XDG_DATA_HOME="" "$dir/root/usr/bin/alir" --replay "$here/installed_word_list.keys" \
    --screen screen.txt 2> err.txt || fail "the packaged alir: $(cat err.txt)"
  "$dir/root/usr/libexec/alir/MENU.EXE" --replay "$here/menu.keys" 2> err.txt || fail "the packaged MENU.EXE: $(cat err.txt)"
fi
echo "install: all good"
