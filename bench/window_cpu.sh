#!/bin/sh
# CPU over wall time of games in a real window under Xvfb, 10 s each:
# word_recall waiting for a key at its rules screen and in its turn loop (a
# 1 ms polling loop), and letter_pair at level 20 (the line moves every
# frame). Prints the ratios (goals: 0.01 waiting and in a turn loop, 0.05
# for an animation under Xvfb's software renderer).
# ALIR_BENCH_DISPLAY names the X display to start (default :93).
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
measure() {  # label pid goal
  before=$(cpu_of "$2"); start=$(date +%s.%N)
  sleep 10
  after=$(cpu_of "$2"); end=$(date +%s.%N)
  echo "$1: CPU $(echo "scale=4; ($after - $before) / $(getconf CLK_TCK)" | bc) s over $(echo "scale=2; $end - $start" | bc) s;" \
       "ratio $(echo "scale=4; ($after - $before) / $(getconf CLK_TCK) / ($end - $start)" | bc) (goal < $3)"
}
# Starts a game past its rules screen at a level: game level.
start_at_level() {
  wid=$(xdotool search --pid "$pid" | tail -n 1)
  xdotool key --window "$wid" space; sleep 0.5
  xdotool type --window "$wid" "$1"; xdotool key --window "$wid" Return
}
"$bin/word_recall" --mute &
pid=$!
sleep 6          # past the title: the rules screen waits for a key
measure "word_recall waiting for a key" $pid 0.01
start_at_level 1
sleep 10         # the list, then the turn loop
measure "word_recall turn loop (1 ms ticks)" $pid 0.01
kill $pid
"$bin/letter_pair" --mute &
pid=$!
sleep 6
start_at_level 20
sleep 3
measure "letter_pair at level 20" $pid 0.05
kill $pid
cd /; rm -rf "$work"
