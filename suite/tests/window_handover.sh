#!/bin/sh
# A program in a real window on a virtual display hands over to MENU.EXE:
# MENU.EXE takes its place (the same process) and shows the menu; ESC there
# ends it with 0.
#   window_handover.sh PROGRAM SECONDS KEY...
# PROGRAM starts in its own folder; each KEY (xdotool names) goes to its
# window SECONDS apart, the last one being the key that hands over.
set -u
program=$1
gap=$2
shift 2
fail() { echo "FAIL: $*"; exit 1; }
. "$(dirname "$0")/../../tests/support/virtual_display.sh"

cd "$(dirname "$program")" || exit 1
SDL_AUDIODRIVER=dummy LD_PRELOAD=${ALIR_TEST_PRELOAD:-} "./$(basename "$program")" &
pid=$!
window=$(window_of $pid) || fail "$program opened no window"
for key in "$@"; do
  sleep "$gap"
  xdotool key --window "$window" "$key"
done
i=0
until [ "$(basename "$(readlink /proc/$pid/exe)")" = MENU.EXE ]; do
  i=$((i + 1)); [ $i -lt 100 ] || fail "MENU.EXE did not take the place of $program"; sleep 0.1
done
sleep 1
window=$(window_of $pid) || fail "MENU.EXE opened no window"
sleep 1
xdotool key --window "$window" Escape
i=0
while kill -0 $pid 2> /dev/null; do
  i=$((i + 1)); [ $i -lt 100 ] || { kill $pid; fail "the menu did not end on ESC"; }; sleep 0.1
done
wait $pid
status=$?
[ $status -eq 0 ] || fail "the menu ended with $status"
echo "hand-over: MENU.EXE showed the menu and ended with 0"
