#!/bin/sh
# A teacher's own lists, as the suite and phrase_rebuild find them: the
# player's word list before the shipped one wherever alir is started (beside
# its programs too), a list no game can use passed over, which list on
# standard error and on the menu; a sentence list of two sentences, said on
# the menu, played in order and round again. Arguments: alir, motlst, phrase_rebuild.
set -u
export LANGUAGE= LC_ALL=C  # the messages as written, whatever the locale of the machine
alir=$1
motlst=$2
phrase_rebuild=$3
bin=$(dirname "$alir")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
mkdir "$dir/data" "$dir/elsewhere"

menu_says() {  # the folder alir starts in, the menu's list line [, its sentence line]
  sentences="expect-not 12 3 \"PHRASES\""
  [ $# -lt 3 ] || sentences="expect 12 3 \"$3\""
  printf 'until 23 3 ">> ESC POUR QUITTER"\nexpect 16 3 "%s"\n%s\nkey ESC\nuntil 17 3 "QUITTER ALIR ? (O/N)"\ntype "O"\nuntil exit\n' "$2" "$sentences" > "$dir/keys.txt"
  (cd "$1" && XDG_DATA_HOME=$dir/data "$alir" --replay "$dir/keys.txt" --screen "$dir/screen.txt" 2> "$dir/err.txt") ||
    fail "in $1, the menu does not say $2 ${3:-}: $(cat "$dir/err.txt"; sed -n '12p;16p' "$dir/screen.txt")"
}

menu_says "$bin" "LISTE DU JEU, 469 MOTS"
grep -q "^alir: word list .*/MOTLST (the one that comes with alir, 469 words)" "$dir/err.txt" ||
  fail "standard error: $(cat "$dir/err.txt")"
i=1
while [ $i -le 25 ]; do echo "mot$i" | tr '0-9' 'a-j'; i=$((i + 1)); done > "$dir/mots.txt"
XDG_DATA_HOME=$dir/data "$motlst" install "$dir/mots.txt" > /dev/null || fail "motlst install"
# Started beside the shipped list, as the build folder's programs are.
menu_says "$bin" "LISTE : MES MOTS, 25 MOTS"
grep -q "^alir: word list $dir/data/alir/MOTLST (your own, 25 words)" "$dir/err.txt" ||
  fail "standard error: $(cat "$dir/err.txt")"
# An empty MOTLST (word_guess makes one where there is none) is passed over.
: > "$dir/elsewhere/MOTLST"
menu_says "$dir/elsewhere" "LISTE : MES MOTS, 25 MOTS"
grep -q "^alir: skipped $dir/elsewhere/MOTLST: empty" "$dir/err.txt" || fail "not skipped: $(cat "$dir/err.txt")"

# Two sentences, the second with an accent: played in order, then the first
# again; a wrong group shows the whole sentence.
printf 'Le chat / dort / sur le tapis / du salon.\nMa sœur / lit / un livre / au jardin.\n' > "$dir/phrases.txt"
XDG_DATA_HOME=$dir/data "$motlst" phrases install "$dir/phrases.txt" > /dev/null || fail "motlst phrases install"
# The menu says that the teacher's sentences are in use, on the free row under the games.
menu_says "$dir/elsewhere" "LISTE : MES MOTS, 25 MOTS" "PHRASES : LES MIENNES"
cat > "$dir/phrases.keys" << 'KEYS'
until "REGLES"
key SPACE
until "ESC pour Quitter"
key SPACE
until "sur le tapis"
type "Le chat\r" 50
type "dort\r" 50
type "sur le tapis\r" 50
type "du salon.\r" 50
until 22 8 "P A R F A I T"
until "un livre"
type "Ma soeur\r" 50
type "lit\r" 50
type "un LIVRE\r" 50
until 22 8 " F A U X "
until 5 2 "---- LA PHRASE ETAIT CELLE CI ----"
expect 8 3 "Ma soeur"
expect 14 3 "au jardin."
until "du salon."
KEYS
# In the suite, from the player's folder, as its own program in the folder
# that holds the list.
printf 'until 23 3 ">> ESC POUR QUITTER"\ntype "5"\n' | cat - "$dir/phrases.keys" > "$dir/suite.keys"
(cd "$dir/elsewhere" && XDG_DATA_HOME=$dir/data "$alir" --replay "$dir/suite.keys" 2> "$dir/err.txt") ||
  fail "the suite does not play the sentence list: $(cat "$dir/err.txt")"
grep -q "^alir: sentence list $dir/data/alir/PHRASES" "$dir/err.txt" || fail "standard error: $(cat "$dir/err.txt")"
(cd "$dir/data/alir" && "$phrase_rebuild" --replay "$dir/phrases.keys" 2> "$dir/err.txt") ||
  fail "phrase_rebuild does not play the sentence list: $(cat "$dir/err.txt")"
# Without it, the built-in sentences.
(cd "$dir/elsewhere" && printf 'until "REGLES"\nkey SPACE\nuntil "ESC pour Quitter"\nkey SPACE\nuntil "pour l'"'"'Amerique."\n' |
  "$phrase_rebuild" --replay - 2> "$dir/err.txt") || fail "the built-in sentences: $(cat "$dir/err.txt")"
echo "teacher lists: all good"
