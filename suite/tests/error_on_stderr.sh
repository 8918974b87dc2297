#!/bin/sh
# A game of the suite that stops on an error says why on standard error, as
# its own program does, and the menu comes back with its code.
# Arguments: the alir program.
set -u
alir=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
fail() { echo "FAIL: $*"; exit 1; }
printf 'CHAT      ' > MOTLST  # one record: the drill stops on a short list
cat > keys.txt << 'KEYS'
until 23 3 ">> ESC POUR QUITTER"
type "7"
until "REGLE DU JEU"
key SPACE
until 22 3 "Quel est votre niveau"
type "1\r"
until 17 3 "LE JEU S'EST ARRETE : CODE 100"
key ESC
until exit
KEYS
"$alir" --replay keys.txt > /dev/null 2> err.txt || fail "the replay ended with $?: $(cat err.txt)"
grep -q "^Runtime error 100 at .*(MOTLST: it holds fewer than 300 words" err.txt ||
  fail "standard error: $(cat err.txt)"
echo "error on stderr: reported"
