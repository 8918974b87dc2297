#!/bin/sh
# A program in a real window on a virtual display hands over to MENU.EXE:
# MENU.EXE takes its place (the same process) and, at its first start, asks
# who plays; ESC there comes to the menu, where ESC and O end it with 0.
#   window_handover.sh PROGRAM KEY...
# PROGRAM starts in its own folder; the KEYs (xdotool names) go to its window
# as soon as it shows, the last one being the key that hands over: keys wait
# in the keyboard buffer until the game reads them.
set -u
program=$1
shift
fail() { echo "FAIL: $*"; exit 1; }
. "$(dirname "$0")/../../tests/support/virtual_display.sh"

# A journal of its own, with no player yet: the menu asks who plays.
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME
cd "$(dirname "$program")" || exit 1
SDL_AUDIODRIVER=dummy LD_PRELOAD=${ALIR_TEST_PRELOAD:-} "./$(basename "$program")" &
pid=$!
trap 'kill $pid $xvfb 2> /dev/null; rm -f "$display_number"; rm -rf "$XDG_DATA_HOME"' EXIT
window_of $pid
for key in "$@"; do
  xdotool key --window "$window" "$key"
done
runs_menu() { [ "$(basename "$(readlink /proc/$pid/exe)")" = MENU.EXE ]; }
wait_for runs_menu || fail "MENU.EXE did not take the place of $program"
window_of $pid alir  # the suite's window, not the one the program closed
# The program hands over on the press of its last key and may be gone
# before the release reaches it: the X server would hold that key down, and
# a press of it in the menu would change nothing.
xdotool keyup "$key"
xdotool key --window "$window" Escape Escape o
wait_for has_ended $pid || fail "the menu did not end on ESC, ESC and O"
wait $pid
status=$?
[ $status -eq 0 ] || fail "the menu ended with $status"
echo "hand-over: MENU.EXE showed the menu and ended with 0"
