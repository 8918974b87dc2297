#!/bin/sh
# CPU over wall time of a game waiting in a real window under Xvfb for 10 s:
# word_recall in its turn loop (a 1 ms polling loop) and at its rules screen
# (waiting for a key). Prints the ratios (goal: under 3%).
set -e
bin=${1:-build/bin}
bin=$(cd "$bin" && pwd)
disp=${ALIR_BENCH_DISPLAY:-:93}
Xvfb $disp -screen 0 1280x960x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
export DISPLAY=$disp SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
cp "$bin/MOTLST" "$work/"
cd "$work"
cpu_of() { awk '{print $14 + $15}' "/proc/$1/stat"; }
measure() {  # label pid
  before=$(cpu_of "$2"); start=$(date +%s.%N)
  sleep 10
  after=$(cpu_of "$2"); end=$(date +%s.%N)
  echo "$1: CPU $(echo "scale=4; ($after - $before) / $(getconf CLK_TCK)" | bc) s over $(echo "scale=2; $end - $start" | bc) s;" \
       "ratio $(echo "scale=4; ($after - $before) / $(getconf CLK_TCK) / ($end - $start)" | bc) (goal < 0.03)"
}
"$bin/word_recall" --mute &
pid=$!
sleep 6          # past the title: the rules screen waits for a key
measure "waiting for a key" $pid
wid=$(xdotool search --pid $pid | tail -n 1)
xdotool key --window "$wid" space; sleep 0.5
xdotool type --window "$wid" 1; xdotool key --window "$wid" Return
sleep 10         # the list, then the turn loop
measure "turn loop (1 ms ticks)" $pid
kill $pid
rm -rf "$work"
