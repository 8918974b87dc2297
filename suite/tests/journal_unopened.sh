#!/bin/sh
# A journal that cannot be opened is said where the player looks, and no
# run passes for a success:
#   journal_unopened.sh ALIR SCRIPTS_FOLDER
# for a damaged journal, one of a newer alir and a data folder that cannot
# be had, the menu of alir --player says why the sessions are not kept, and
# alir --player, a game's program with --player and every alir journal
# command end with 2 and the reason; the journal is left as it was.
set -u
export LANGUAGE= LC_ALL=C  # the messages as written, whatever the locale of the machine
alir=$1
scripts=$2
bin=$(dirname "$alir")
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data
journal=$data/alir/journal.sqlite
printf 'until 23 3 ">> ESC POUR QUITTER"\n' > "$work/menu.keys"

damaged() { mkdir -p "$data/alir" && echo "a teacher's notes" > "$journal"; }
# user_version, the 4 bytes at 60 of the file's header, made 99.
newer() {
  XDG_DATA_HOME=$data "$alir" journal list > /dev/null &&
    printf '\000\000\000\143' | dd of="$journal" bs=1 seek=60 conv=notrunc 2> /dev/null
}
folder_is_a_file() { mkdir -p "$data" && : > "$data/alir"; }

# unopened SETUP LINE REASON [ENV_ARGS]: with the data folder made by SETUP
# (and the environment changed so by env), the menu says LINE, and
# standard error REASON.
unopened() {
  setup=$1 line=$2 reason=$3 environment=${4:-HOME=$work XDG_DATA_HOME=$data}
  rm -rf "$data"
  $setup || fail "$setup: not made"
  before=$(cksum "$journal" 2> /dev/null)
  # shellcheck disable=SC2086
  run() { env $environment "$@"; }

  run "$alir" --replay "$work/menu.keys" --player lea --screen - > "$work/screen" 2> "$work/err"
  [ $? -eq 2 ] || fail "$setup: alir --player did not end with 2"
  sed -n 17p "$work/screen" | grep -q "$line" || fail "$setup: the menu does not say $line: $(cat "$work/screen")"
  sed -n 18p "$work/screen" | grep -q "LES PARTIES NE SONT PAS GARDEES" || fail "$setup: the menu keeps quiet"
  grep -q "the journal cannot be opened, nothing is kept: .*$reason" "$work/err" || fail "$setup: $(cat "$work/err")"
  if [ -x "$bin/word_grid" ]; then
    (cd "$bin" && run ./word_grid --replay "$scripts/word_grid.keys" --player lea > /dev/null 2>&1)
    [ $? -eq 2 ] || fail "$setup: word_grid --player did not end with 2"
  fi
  for command in list "export --csv -" "forget lea --yes"; do
    # shellcheck disable=SC2086
    run "$alir" journal $command > /dev/null 2> "$work/err"
    [ $? -eq 2 ] || fail "$setup: alir journal $command did not end with 2"
    grep -q "^alir journal: .*$reason" "$work/err" || fail "$setup: alir journal $command: $(cat "$work/err")"
  done
  [ "$(cksum "$journal" 2> /dev/null)" = "$before" ] || fail "$setup: the journal was changed"
  # A replay without --player leaves the journal alone, and ends well.
  run "$alir" --replay "$work/menu.keys" > /dev/null 2>&1 || fail "$setup: a replay without --player failed"
}

unopened damaged "LE JOURNAL EST ABIME" "it is not a journal (not an SQLite database)"
unopened newer "JOURNAL D'UN ALIR PLUS RECENT" "made by a newer alir (schema 99"
unopened folder_is_a_file "PAS DE DOSSIER POUR LE JOURNAL" "cannot make the folder"
unopened true "PAS DE DOSSIER POUR LE JOURNAL" "XDG_DATA_HOME is not an absolute path (data), and HOME is not set" \
  "-u HOME XDG_DATA_HOME=data"
echo "unopened journal: said on the menu and on standard error, every command ended with 2, the journal left alone"
