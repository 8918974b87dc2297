#!/bin/sh
# Key to screen from outside, under Xvfb: keys pressed through the X server
# and the window read back until it changes (bench_key_echo_x), on the
# menu (Down), at a drill's level question with its blinking cursor (a
# digit, then Backspace) and in a drill's answer (a letter, then Backspace;
# word_recall at level 1, whose turn lasts 29 s). Prints p50 and p99 with
# their goals (5 and 8 ms) and exits non-zero naming the goals it missed.
# bench/key_echo_x.sh [BIN [BENCH]]: the programs (build/bin) and the
# benchmark (build/bench). ALIR_BENCH_DISPLAY names the X display to start
# (default :94).
set -e
bin=$(cd "${1:-build/bin}" && pwd)
bench=$(cd "${2:-build/bench}" && pwd)
disp=${ALIR_BENCH_DISPLAY:-:94}
. "$(dirname "$0")/x_display.sh"
export DISPLAY=$disp SDL_AUDIODRIVER=dummy HOME="$work"
cp "$bin/MOTLST" "$work/"
cd "$work"
# The window of the program started last, once it is there.
window_of() {
  for _ in $(seq 50); do
    wid=$(xdotool search --pid "$pid" 2>/dev/null | tail -n 1)
    [ -n "$wid" ] && { echo "$wid"; return; }
    sleep 0.1
  done
  echo "no window for $pid" >&2
  exit 2
}
missed=""
measure() {  # name keys [cells]
  "$bench/bench_key_echo_x" "$1" "$wid" "$2" "${3:--}" || missed="$missed $1"
}

"$bin/alir" --mute --player BENCH &
pid=$!
wid=$(window_of)
sleep 2
measure menu Down
kill $pid; wait $pid 2>/dev/null || true

"$bin/word_recall" --mute &
pid=$!
wid=$(window_of)
sleep 6  # the title, then the rules wait for a key
xdotool key --window "$wid" space
sleep 0.5
# The level question: the digit goes in cell 38 of row 22, the cursor after it.
measure "blinking cursor" 1,BackSpace 40,22,38,39
xdotool key --window "$wid" 1 Return
sleep 12  # the list, shown 10 s at level 1
# The answer: the letter goes in cell 10 of row 22; the seconds stay out.
measure "drill answer" a,BackSpace 40,22,10,29
kill $pid; wait $pid 2>/dev/null || true

if [ -n "$missed" ]; then
  echo "key_echo_x: missed goals:$missed"
  exit 1
fi
