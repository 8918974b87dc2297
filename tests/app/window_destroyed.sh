#!/bin/sh
# A window destroyed by another program (X DestroyWindow, as `xdotool
# windowclose` does) ends the program as a closed window does: status 0, no
# X error, and the game in progress kept as interrupted.
#   window_destroyed.sh ALIR GAME   (GAME: word_grid, in the build folder)
set -u
alir=$1
game=$2
fail() { echo "FAIL: $*"; exit 1; }
. "$(dirname "$0")/../support/virtual_display.sh"
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill -9 $pid 2> /dev/null; kill $xvfb 2> /dev/null; rm -f "$display_number"; rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data"
# The game's program reads MOTLST from the current folder, beside the programs.
cd "$(dirname "$game")" || exit 1

# played N: the recording holds N keys and a second of the session after the
# last, so the program has read that key and gone on.
played() {
  [ "$(grep -c '^key ' "$work/rec.keys")" -eq "$1" ] &&
    [ "$(awk '/^wait/ { t += $2 } /^key/ { k = t } END { print t - k }' "$work/rec.keys")" -ge 1000 ]
}

# PROGRAM KEYS...: the keys (xdotool names) bring PROGRAM into word_grid's
# first turn, past its level question, as LEA.
destroyed_in_game() {
  program=$1
  shift
  rm -f "$work/rec.keys"
  SDL_AUDIODRIVER=dummy LD_PRELOAD=${ALIR_TEST_PRELOAD:-} "$program" --player lea --record "$work/rec.keys" \
    2> "$work/stderr" &
  pid=$!
  window_of $pid
  n=0
  for key in "$@"; do
    xdotool key --window "$window" "$key"
    n=$((n + 1))
    wait_for played $n || fail "$program did not take the key $key: $(cat "$work/rec.keys")"
  done
  xdotool windowclose "$window"
  wait_for has_ended $pid || fail "$program did not end when its window was destroyed"
  wait $pid
  status=$?
  pid=""
  [ $status -eq 0 ] || fail "$program ended with $status: $(cat "$work/stderr")"
  grep "X Error" "$work/stderr" && fail "$program met an X error"
  "$alir" journal list | grep -q "level 1, right 0/0, score -, interrupted" ||
    fail "$program did not keep the game as interrupted: $("$alir" journal list)"
  "$alir" journal forget lea --yes > /dev/null
}

# The title, the rules, Enter alone at the level question (level 1).
destroyed_in_game "./$(basename "$game")" Return Return Return
destroyed_in_game "$alir" 6 Return Return Return
echo "destroyed window: the game and the suite end with 0 and keep the game as interrupted"
