#!/bin/sh
# A game of the suite that stops on an error says why on standard error, as
# its own program does (a missing list: every folder the suite looked in),
# and the menu comes back with its code.
# Arguments: the alir program.
set -u
export LANGUAGE= LC_ALL=C  # the messages as written, whatever the locale of the machine
alir=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
fail() { echo "FAIL: $*"; exit 1; }
printf 'CHAT      ' > MOTLST  # one record: the drill stops on a short list
# A copy of alir away from the shipped list, for a player with no list: the
# suite passes the short list over, finds no other, and the games read it.
mkdir bin home
cp "$alir" bin/alir
mkdir -p share/locale
cp -r "$(dirname "$alir")/../share/locale/fr" share/locale/  # its French messages
cat > keys.txt << 'KEYS'
until 23 3 ">> ESC POUR QUITTER"
type "7"
until "REGLE DU JEU"
key SPACE
until 22 3 "Quel est votre niveau"
type "1\r"
until 17 3 "LE JEU S'EST ARRETE : CODE 100"
wait 300
key ESC
until 17 3 "QUITTER ALIR ? (O/N)"
type "O"
until exit
KEYS
HOME=$dir/home XDG_DATA_HOME="" bin/alir --replay keys.txt > /dev/null 2> err.txt ||
  fail "the replay ended with $?: $(cat err.txt)"
grep -q "^alir: skipped $dir/MOTLST: no game can use it (only 1 records" err.txt || fail "not said skipped: $(cat err.txt)"
grep -q "^Runtime error 100 at .*(MOTLST: it holds fewer than 300 words" err.txt ||
  fail "standard error: $(cat err.txt)"
# In French when the locale is French, as the game's own program says it.
env -u LC_ALL HOME=$dir/home XDG_DATA_HOME="" LANG=fr_FR.UTF-8 bin/alir --replay keys.txt > /dev/null 2> err.txt ||
  fail "the replay in French ended with $?: $(cat err.txt)"
grep -q "^Runtime error 100 at .*(MOTLST: il contient moins de 300 mots" err.txt || fail "in French: $(cat err.txt)"
grep -q "^alir : liste ignorée, $dir/MOTLST : aucun jeu ne peut l'utiliser" err.txt || fail "in French: $(cat err.txt)"
# No list anywhere: the stop names every folder the suite looked in.
rm MOTLST
sed 's/CODE 100/CODE 2/' keys.txt > missing.txt
HOME=$dir/home XDG_DATA_HOME="" bin/alir --replay missing.txt > /dev/null 2> err.txt ||
  fail "the replay without a list ended with $?: $(cat err.txt)"
grep -q "^Runtime error 002 at .*(MOTLST: it is in none of the folders alir looks in: $dir, $dir/home/.local/share/alir, $dir/bin)\$" err.txt ||
  fail "the missing list: $(cat err.txt)"
env -u LC_ALL LANG=fr_FR.UTF-8 "$alir" --help | grep -q "^usage : alir \[options\]" || fail "--help is not in French"
LANG=C "$alir" --help | grep -q "^usage: alir \[options\]" || fail "--help is not in English"
echo "error on stderr: reported"
