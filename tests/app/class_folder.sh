#!/bin/sh
# A class folder as the teacher makes it and the suite plays for it: alir
# class init, check, use, close and label; the class's words and sentences
# before the player's own, said on the menu; a bad line and an unplugged
# folder said on the menu while the last good lists stay in use; --class
# for one run; a closed class dropped at the next start; the class opening
# on QUI JOUE ?. Argument: alir.
set -u
export LANGUAGE= LC_ALL=C  # the messages as written, whatever the locale of the machine
alir=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export XDG_DATA_HOME="$dir/data" HOME="$dir/home" USER=alir-test-nobody
mkdir "$dir/home"
class="$dir/CP A"

play() {  # keys, [options...]: the screen the keys leave, as text in $dir/screen.txt, standard error in $dir/err.txt
  printf "$1" > "$dir/keys.txt"
  shift
  "$alir" "$@" --replay "$dir/keys.txt" --screen "$dir/screen.txt" 2> "$dir/err.txt" || fail "alir $*: $(cat "$dir/err.txt")"
}
menu() { play 'until 23 3 ">> ESC POUR QUITTER"\n' "$@"; }  # [options...]: the menu without a class
who='until 24 3 "TON NUMERO, OU FLECHES, PUIS ENTREE"\n'
# [options...]: the menu of a class, once the guest is chosen on QUI JOUE ?
class_menu() { play "$who"'type "0\\r"\nuntil 23 3 ">> ESC QUAND TU AS FINI"\n' "$@"; }
row() { sed -n "${1}p" "$dir/screen.txt" | LC_ALL=C.UTF-8 sed 's/^..\(.\{36\}\).*/\1/; s/ *$//'; }
says() {  # row, text
  [ "$(row "$1")" = "$2" ] || fail "row $1 of the menu is \"$(row "$1")\", not \"$2\" ($(cat "$dir/err.txt"))"
}

"$alir" class init "$class" "CP Martin" > /dev/null || fail "init"
for file in classe.txt eleves.txt mots.txt phrases.txt LISEZMOI.txt parties; do
  [ -e "$class/$file" ] || fail "init made no $file"
done
cp "$class/classe.txt" "$dir/classe.before"
"$alir" class init "$class" "CE1" 2> "$dir/err.txt" && fail "init over a class"
cmp -s "$class/classe.txt" "$dir/classe.before" || fail "init wrote over classe.txt"
"$alir" class check "$class" > /dev/null || fail "a new class has problems"

printf 'L\351a ; chat\r\nTom\r\n' > "$class/eleves.txt"  # Windows-1252, as Notepad saved it once
i=1
while [ $i -le 25 ]; do echo "mot$i" | tr '0-9' 'a-j'; i=$((i + 1)); done > "$class/mots.txt"
printf 'Le chat / dort / sur le tapis / du salon.\n' > "$class/phrases.txt"
"$alir" class check "$class" > "$dir/out.txt" || fail "check: $(cat "$dir/out.txt")"
grep -q "^CP Martin: 2 children, 25 words, 1 sentences$" "$dir/out.txt" || fail "check says $(cat "$dir/out.txt")"

# The player's own list is there too: the class's comes first.
mkdir -p "$dir/data/alir"
printf 'zebre\n' > "$dir/own.txt"
"$(dirname "$alir")/motlst" install "$dir/own.txt" > /dev/null 2>&1 || fail "motlst install"
menu
says 16 "LISTE : MES MOTS, 1 MOT"
"$alir" class use "$class" > /dev/null || fail "use"
# The class opens on QUI JOUE ?: the names as the teacher wrote them, with
# their signs (pictures, "¤" as text), numbered, and the guest.
play "$who"
says 3 "¤¤  1 Léa"
says 5 "    2 Tom"
says 23 "    0 INVITE"
# F10 there is the teacher's: the class view, where Q ends alir.
play "$who"'key F10\nuntil 1 3 "CP MARTIN : LA CLASSE"\ntype "q"\nuntil exit\n'
class_menu
says 16 "LISTE DE LA CLASSE, 25 MOTS"
says 12 "PHRASES : CELLES DE LA CLASSE"
grep -q "(the class's, 25 words)" "$dir/err.txt" || fail "standard error: $(cat "$dir/err.txt")"

# A bad line: said on the menu, the last good lists stay.
printf 'Léa ; licorne\nTom\n' > "$class/eleves.txt"
printf 'chat\nchien!\n' > "$class/mots.txt"
class_menu
says 16 "LISTE DE LA CLASSE, 25 MOTS"
says 17 "ELEVES.TXT LIGNE 1 A CORRIGER"
says 18 "SA DERNIERE BONNE VERSION SERT"
"$alir" class check "$class" > /dev/null 2> "$dir/err.txt" && fail "check passes a bad line"
grep -q '^eleves.txt, line 1: unknown sign "licorne"' "$dir/err.txt" || fail "check says $(cat "$dir/err.txt")"
grep -q '^mots.txt, line 2: ' "$dir/err.txt" || fail "check says $(cat "$dir/err.txt")"
printf 'Léa ; chat\nTom\n' > "$class/eleves.txt"
printf 'chat\nchien\n' > "$class/mots.txt"

# Unplugged (moved where no mount place is): the class as last read.
mv "$class" "$dir/away"
class_menu
says 17 "CLASSE INTROUVABLE : CP MARTIN"
says 16 "LISTE DE LA CLASSE, 25 MOTS"
mv "$dir/away" "$class"
class_menu
says 16 "LISTE DE LA CLASSE, 2 MOTS"
says 17 ""

# --class for one run, not remembered; a folder that is no class is refused.
"$alir" class init "$dir/CE1" "CE1" > /dev/null || fail "init CE1"
printf 'loup\nours\nrenard\n' > "$dir/CE1/mots.txt"
class_menu --class "$dir/CE1"
says 16 "LISTE DE LA CLASSE, 3 MOTS"
[ "$(wc -l < "$dir/data/alir/classes.txt")" -eq 1 ] || fail "--class remembered the class"
"$alir" --class "$dir/nowhere" --replay "$dir/keys.txt" 2> "$dir/err.txt"
[ $? -eq 2 ] || fail "--class on no class folder"
grep -q "is no class folder" "$dir/err.txt" || fail "standard error: $(cat "$dir/err.txt")"

"$alir" class label "Tablette 3" > /dev/null || fail "label"
grep -q "^nom : Tablette 3$" "$dir/data/alir/appareil.txt" || fail "appareil.txt: $(cat "$dir/data/alir/appareil.txt")"

# Closed: the device drops the class at its next start, and says so.
"$alir" class close "$class" > /dev/null || fail "close"
grep -q "^fermee : [0-9-]*$" "$class/classe.txt" || fail "classe.txt: $(cat "$class/classe.txt")"
menu
says 16 "LISTE : MES MOTS, 1 MOT"
grep -q "alir: the class CP Martin was closed on .*: this device no longer serves it" "$dir/err.txt" ||
  fail "standard error: $(cat "$dir/err.txt")"
[ -s "$dir/data/alir/classes.txt" ] && fail "classes.txt still holds the class"
echo "class folder: made, checked, served, played for, closed"
