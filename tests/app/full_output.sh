#!/bin/sh
# Standard output on a full disk: every program and command says it could
# not write it and ends with status 2, as it would with any file it writes.
#   full_output.sh BIN GAME...   (the build's bin/ folder, the games built)
set -u
export LANGUAGE= LC_ALL=C  # the messages as written, whatever the locale of the machine
bin=$1
shift
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
fail() { echo "FAIL: $*"; exit 1; }
export XDG_DATA_HOME=$dir/data
cp "$bin/MOTLST" .  # the games read the list of the current folder
printf 'wait 10\n' > wait.keys
printf 'chat\nchien\n' > words.txt
printf 'Le chat / dort / sur le tapis / du salon.\n' > phrases.txt
printf 'until 23 3 ">> ESC POUR QUITTER"\nkey ESC\nuntil 17 3 "QUITTER ALIR ? (O/N)"\ntype "O"\nuntil exit\n' > menu.keys
"$bin/alir" --replay menu.keys --player lea > /dev/null 2>&1 || fail "the journal of LEA was not made"

# Program and arguments; forget comes last, once LEA is no longer needed.
table="alir --help
alir --version
alir --replay menu.keys --screen -
alir --replay menu.keys --log -
MENU.EXE --help
MENU.EXE --replay menu.keys --screen -
motlst --help
motlst build words.txt NEW
motlst install words.txt
motlst list MOTLST
motlst check MOTLST
motlst phrases check phrases.txt
motlst phrases install phrases.txt
alir journal --help
alir journal list
alir journal export --csv -
alir journal export --csv out.csv"
for game in "$@"; do
  [ -x "$bin/$game" ] || continue
  table="$table
$game --help
$game --version
$game --replay wait.keys --screen -
$game --replay wait.keys --log -"
done
table="$table
alir journal forget lea --yes"
echo "$table" | while read -r program args; do
  # shellcheck disable=SC2086
  "$bin/$program" $args > /dev/full 2> err.txt
  got=$?
  [ "$got" -eq 2 ] || fail "$program $args > /dev/full: status $got, $(cat err.txt)"
  grep -q ": cannot write standard output: No space left on device$" err.txt ||
    fail "$program $args > /dev/full: $(cat err.txt)"
done || exit 1

# What motlst says of a list on standard error is its result: lost, it fails
# the command too.
"$bin/motlst" check words.txt 2> /dev/full
[ $? -eq 2 ] || fail "motlst check with its report lost did not end with 2"
echo "full output: every command said it and ended with 2"
