#!/bin/sh
# Special files where the programs read data by name: a FIFO, a folder,
# /dev/zero and a link to a FIFO, as a word list, a sentence list, a key
# script and the journal. Each is refused at once with what it is, never
# waited on: every run has a timeout, so that a hang fails the test.
#   special_files.sh BIN   (the build's bin/ folder)
set -u
export LANGUAGE= LC_ALL=C  # the messages as written, whatever the locale of the machine
bin=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
fail() { echo "FAIL: $*"; exit 1; }
export HOME=$dir/home XDG_DATA_HOME=$dir/data
mkdir -p "$HOME" "$XDG_DATA_HOME/alir"

# make KIND PATH: a special file of that kind at PATH.
make() {
  case $1 in
    fifo) mkfifo "$2" ;;
    folder) mkdir "$2" ;;
    zero) ln -s /dev/zero "$2" ;;
    fifo_link) mkfifo "$2.fifo" && ln -s "$(basename "$2").fifo" "$2" ;;
  esac
}

printf 'until "REGLE"\nkey SPACE\nwait 2000\nkey SPACE\nwait 2000\ntype "1\\r"\nwait 5000\n' > drill.keys
printf 'key SPACE\nwait 1000\n' > word_guess.keys
printf 'until "REGLES"\nkey SPACE\nuntil "ESC pour Quitter"\nkey SPACE\nuntil "pour l'"'"'Amerique."\n' > phrases.keys
printf 'until 23 3 ">> ESC POUR QUITTER"\nexpect 16 3 "LISTE DU JEU, 469 MOTS"\nkey ESC\nuntil 17 3 "QUITTER ALIR ? (O/N)"\ntype "O"\nuntil exit\n' > menu.keys

for kind in fifo folder zero fifo_link; do
  case $kind in
    folder) why="it is a folder" game_why="it is a folder, not a file" ;;
    *) why="it is not a plain file (a FIFO or a device)" game_why=$why ;;
  esac
  rm -rf MOTLST* PHRASES* SPECIAL* "$XDG_DATA_HOME/alir/"*
  make $kind SPECIAL
  make $kind MOTLST
  make $kind PHRASES
  make $kind "$XDG_DATA_HOME/alir/journal.sqlite"
  # reader | status | what standard error says | program and arguments
  while IFS='|' read -r reader status said command; do
    # shellcheck disable=SC2086
    timeout 10 "$bin/"$command > /dev/null 2> err.txt
    got=$?
    [ "$got" -eq "$status" ] || fail "$kind as $reader: status $got, $(cat err.txt)"
    [ -z "$said" ] || grep -qF -- "$said" err.txt || fail "$kind as $reader: $(cat err.txt)"
  done << TABLE
motlst check|1|motlst: cannot read SPECIAL: $why|motlst check SPECIAL
motlst list|1|motlst: cannot read SPECIAL: $why|motlst list SPECIAL
motlst build|1|motlst: cannot read SPECIAL: $why|motlst build SPECIAL NEW
motlst phrases|1|motlst: cannot read SPECIAL: $why|motlst phrases check SPECIAL
a drill's MOTLST|5|Runtime error 005 at 0001:0046. (MOTLST: $game_why)|word_recall --replay drill.keys
word_guess's MOTLST|5|cannot open the word list MOTLST in the current folder: $game_why (error 5)|word_guess --replay word_guess.keys
phrase_rebuild's PHRASES|0||phrase_rebuild --replay phrases.keys
the suite's MOTLST|0|alir: skipped cannot read $dir/MOTLST: $why|alir --replay menu.keys
the suite's PHRASES|0|alir: skipped cannot read $dir/PHRASES: $why|alir --replay menu.keys
a key script|2|word_recall: cannot read the key script SPECIAL: $why|word_recall --replay SPECIAL
the journal|2|alir journal: $XDG_DATA_HOME/alir/journal.sqlite: $why|alir journal list
TABLE
  [ ! -e NEW ] || fail "$kind: motlst build wrote NEW"
done
# Standard input is still read where a program reads it.
printf 'wait 10\n' | timeout 10 "$bin/word_recall" --replay - || fail "a key script on standard input was refused"
echo "special files: each refused at once by every reader"
