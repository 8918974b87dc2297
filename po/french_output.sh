#!/bin/sh
# Under a French locale, every --help and every error path of the teacher's
# tools (motlst's commands, alir journal's, alir's options) speaks French:
# no line of their output holds an English word of the list below, once
# what is not prose is set aside (options, paths and file names, words in
# capitals, the commands' own names, quoted text).
# Arguments: the alir program, the motlst program.
set -u
alir=$1
motlst=$2
dir=$(mktemp -d)
trap 'chmod -R u+w "$dir"; rm -rf "$dir"' EXIT
cd "$dir" || exit 1
fail() { echo "FAIL: $*"; exit 1; }
export HOME="$dir/home" XDG_DATA_HOME="$dir/data" LANG=fr_FR.UTF-8 LANGUAGE=
unset LC_ALL LC_MESSAGES
mkdir home data

# Words of English prose that French prose never holds.
english=$(echo " the is are was not no cannot can of and with from into for to in at it its this that which
 has have holds be been by when each every one own only yet than read write written found missing empty
 game games word words file files folder player players level right sessions sentence sentences record records
 line lines bad usage: journal: takes needs unknown exit shipped too large error errors " | tr '\n' ' ')
# The C library's own reasons for a failed call, in its language (French
# where Debian's libc-l10n is installed, as on a French desktop).
system_reasons="No such file or directory|Permission denied|Is a directory|Not a directory"

checked=0
check() {  # COMMAND...: runs it, every line of its output must be French
  "$@" > out.txt 2>&1 < /dev/null
  checked=$((checked + 1))
  [ -s out.txt ] || fail "no message from: $*"
  bad=$(sed -E "s/^Runtime error [0-9]+ at [0-9A-F:]+\.//; s/$system_reasons//g; s/\"[^\"]*\"|«[^»]*»//g" out.txt |
    LC_ALL=C awk -v english="$english" '{
      prose = ""
      for (i = 1; i <= NF; i++) if ($i !~ /[-\/._$~=%<>|\[\]0-9]/ && $i !~ /^[^a-z]*$/) prose = prose " " $i
      gsub(/[^a-zA-Z\200-\377'\'':]+/, " ", prose)
      n = split(tolower(prose), w, " ")
      for (i = 1; i <= n; i++) if (index(english, " " w[i] " ")) { print "\"" w[i] "\" in: " $0; break }
    }')
  [ -z "$bad" ] || fail "English from $*:
$bad"
}

# Lists to work on.
printf 'chat\nchien\nlapin\n' > mots.txt
printf 'chat\n\nl'"'"'ane\nchat noir\ntrop-long-mot\nabracadabrantesque\n' > fautes.txt
: > vide.txt
printf 'Le chat / dort / sur le tapis / du salon.\n' > phrases.txt
printf 'le chat / dort\nLe chat / dort / sur le tapis / du salon, vraiment tres longtemps\n' > phrases-fautes.txt
"$motlst" build mots.txt MOTLST > /dev/null || fail "motlst build"
printf 'CHAT      ' > COURT
cp MOTLST SEULE && chmod a-w SEULE
mkdir DOSSIER
head -c 1100000 /dev/zero > GROS

check "$motlst" --help
check "$motlst"
check "$motlst" frobnicate
check "$motlst" list --force MOTLST
check "$motlst" build mots.txt NOUVEAU
check "$motlst" build absent.txt NOUVEAU
check "$motlst" build fautes.txt NOUVEAU
check "$motlst" build vide.txt NOUVEAU
check "$motlst" build mots.txt mots.txt
check "$motlst" build mots.txt SEULE
check "$motlst" build mots.txt DOSSIER
check "$motlst" build mots.txt absent/MOTLST
check "$motlst" build GROS NOUVEAU
check "$motlst" install mots.txt
check "$motlst" install fautes.txt
check env -u HOME -u XDG_DATA_HOME "$motlst" install mots.txt
check "$motlst" list MOTLST
check "$motlst" list COURT
check "$motlst" list mots.txt
check "$motlst" check MOTLST
check "$motlst" check COURT
check "$motlst" check absent
check "$motlst" check DOSSIER
check "$motlst" check GROS
check "$motlst" check mots.txt
check "$motlst" phrases check phrases.txt
check "$motlst" phrases check phrases-fautes.txt
check "$motlst" phrases check absent.txt
check "$motlst" phrases install phrases.txt
check "$motlst" phrases install phrases-fautes.txt

check "$alir" journal --help
check "$alir" journal
check "$alir" journal list
check "$alir" journal export
check "$alir" journal export --csv parties.csv
check "$alir" journal export --csv absent/parties.csv
check "$alir" journal export --csv DOSSIER
check "$alir" journal forget
check "$alir" journal forget LEA
check "$alir" journal forget LEA --yes
# alir class: a class made, its problems, the device's commands.
check "$alir" class --help
check "$alir" class frobnicate
check "$alir" class init classe "CP A"
check "$alir" class init classe "CE1"
printf 'L\303\251a ; licorne\nLucas\nLUCAS\nMarie-Christine\nL'"'"'\303\251a\nInvit\303\251\n' > classe/eleves.txt
printf 'chat\n\nchien!\n' > classe/mots.txt
printf 'id : 12\nclasse CP\n' >> classe/classe.txt
check "$alir" class check classe
check "$alir" class check absent
check "$alir" class use absent
check "$alir" class label "a/b"
check "$alir" class label "Tablette 3"
check "$alir" --class absent --replay absent.keys
check "$alir" class close classe
check "$alir" class close absent
check env -u HOME -u XDG_DATA_HOME "$alir" journal list
mkdir -p cassé/alir && echo "des notes" > cassé/alir/journal.sqlite
check env XDG_DATA_HOME="$dir/cassé" "$alir" journal list
echo "pas un dossier" > fichier
check env XDG_DATA_HOME="$dir/fichier" "$alir" journal list
# The journal with a session in it.
printf 'until 23 3 ">> ESC POUR QUITTER"\ntype "7"\nuntil "POUR CONTINUER"\nkey SPACE\nuntil "niveau"\ntype "5\\r"\nuntil 22 3 "2 " 30000\n' > partie.keys
"$alir" --replay partie.keys --player LEA > /dev/null 2>&1 || fail "a game as LEA"
check "$alir" journal list
check "$alir" journal export --csv parties.csv
check "$alir" journal forget LEA
check "$alir" journal forget LEA --yes
# alir class report: a file of parties/ that does not read, wrong dates, a
# folder that is no class's, a page that cannot be written; the last report.
check "$alir" class init rapport "CE2"
printf 'alir-parties 1\n' > rapport/parties/coupé.txt
check "$alir" class report rapport --html rapport.html
check "$alir" class report rapport --html rapport.html --from 2027-13-01
check "$alir" class report rapport --html rapport.html --from 2027-02-01 --to 2027-01-01
check "$alir" class report rapport
check "$alir" class report absent --html rapport.html
check "$alir" class report rapport --html absent/rapport.html
check "$alir" class close rapport

# The class's results files.
mkdir -p CP/parties
printf 'alir-parties 1\n' > coupé.txt
check "$alir" journal import coupé.txt
check "$alir" journal import absent.txt
check "$alir" journal import coupé.txt --class CP
check "$alir" journal import coupé.txt --class DOSSIER
check "$alir" journal import
check "$alir" journal export --player "L=A" --class CP
cp coupé.txt CP/parties/
check "$alir" journal export --class CP --csv classe.csv
check "$alir" journal forget LEA --class CP
check "$alir" journal forget LEA --class CP --yes
chmod a-w CP
check "$alir" journal forget ZOE --class CP --yes
chmod u+w CP

check "$alir" --help
check "$alir" --frobnicate
check "$alir" --scale
check "$alir" --scale 99
check "$alir" --time 25h
check "$alir" --screen -
check "$alir" --record a.keys --replay b.keys
check "$alir" --player "L=A"
check "$alir" --random-keys x
check "$alir" --replay absent.keys
# What the suite says as it starts and when a game finds no list.
check "$alir" --replay partie.keys
printf 'until 23 3 ">> ESC POUR QUITTER"\n' > menu.keys
check env XDG_DATA_HOME="$dir/cassé" "$alir" --replay menu.keys --player LEA
echo "french output: $checked commands, every line in French"
