#!/bin/sh
# alir beside the free educational suite most schools use (gcompris-qt),
# on the same virtual display with software GL for both, when that program
# is on PATH; skips with a message otherwise. Side by side, with the ratio
# of the peer's figure to alir's (goal: alir no worse, a ratio of 1 or
# more): the time to the first picture (median of three starts), RSS and
# PSS at the menu, CPU at the idle menu, CPU waiting for an answer in a
# game (word_recall's turn; the peer's activity ALIR_PEER_ACTIVITY,
# default click_on_letter), and key to screen on the menu (alir: Down; the
# peer: ALIR_PEER_KEY, default Right), its p50 and p99. Exits non-zero
# naming the goals it missed.
# bench/peer.sh [BIN [BENCH]]: the programs (build/bin) and the benchmarks
# (build/bench). ALIR_BENCH_DISPLAY names the X display to start (default :98).
set -e
if ! command -v gcompris-qt >/dev/null 2>&1; then
  echo "peer.sh: gcompris-qt is not on PATH: no peer to measure beside alir, skipped"
  exit 0
fi
bin=$(cd "${1:-build/bin}" && pwd)
bench=$(cd "${2:-build/bench}" && pwd)
disp=${ALIR_BENCH_DISPLAY:-:98}
activity=${ALIR_PEER_ACTIVITY:-click_on_letter}
peer_key=${ALIR_PEER_KEY:-Right}
. "$(dirname "$0")/x_display.sh"
export DISPLAY=$disp SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 HOME="$work"
cp "$bin/MOTLST" "$work/"
cd "$work"

# Starts a program in the background ($pid); the ms to its first picture in $first.
start() {
  at=$(date +%s%N)
  "$@" >/dev/null 2>&1 &
  pid=$!
  first=$("$bench/bench_first_picture_x" $pid "$at")
}
stop() {
  kill $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
  pid=""
}
median3() { printf '%s\n' "$@" | sort -n | sed -n 2p; }
# CPU of all threads of $pid, ms a second over 10 s.
cpu() {
  before=$(cat /proc/$pid/task/*/schedstat | awk '{s += $1} END {print s}')
  sleep 10
  after=$(cat /proc/$pid/task/*/schedstat | awk '{s += $1} END {print s}')
  echo "scale=2; ($after - $before) / 10000000" | bc
}
memory() { awk -v what="$1:" '$1 == what {print $2}' /proc/$pid/smaps_rollup; }  # kB
window() { xdotool search --pid $pid 2>/dev/null | tail -n 1; }
# Key to screen on the whole window: p50 and p99, ms.
echo_ms() {
  "$bench/bench_key_echo_x" "$1" "$(window)" "$2" - 200 | sed -n 's/.*p50 \([0-9.]*\) ms.*p99 \([0-9.]*\) ms.*/\1 \2/p'
}

# name: each program's menu, then its game waiting for an answer.
measure() {
  name=$1
  shift
  start "$@"
  s1=$first
  stop
  start "$@"
  s2=$first
  stop
  start "$@"
  eval "${name}_start=$(median3 "$s1" "$s2" "$first")"
  sleep 5
  eval "${name}_rss=$(memory Rss) ${name}_pss=$(memory Pss) ${name}_idle=$(cpu)"
  set -- $(echo_ms "$name menu" "$key")
  eval "${name}_p50=$1 ${name}_p99=$2"
  stop
}

key=Down
measure alir "$bin/alir" --mute --player BENCH
key=$peer_key
measure peer gcompris-qt --mute
# Waiting for an answer.
start "$bin/word_recall" --mute
sleep 6
xdotool key --window "$(window)" space
sleep 0.5
xdotool key --window "$(window)" 1 Return
sleep 12
alir_waiting=$(cpu)
stop
start gcompris-qt --mute --launch "$activity"
sleep 5
peer_waiting=$(cpu)
stop

missed=""
row() {  # label alir peer unit; a figure not measured misses the goal
  if [ -z "$2" ] || [ -z "$3" ]; then
    echo "$1: alir ${2:-not measured} $4, gcompris-qt ${3:-not measured} $4 (goal: alir no more)"
    missed="$missed $1"
    return
  fi
  ratio=-
  [ "$(echo "$2 > 0" | bc)" = 1 ] && ratio=$(echo "scale=2; $3 / $2" | bc)
  echo "$1: alir $2 $4, gcompris-qt $3 $4; ratio $ratio (goal >= 1)"
  [ "$(echo "$2 <= $3" | bc)" = 1 ] || missed="$missed $1"
}
row "first picture" "$alir_start" "$peer_start" ms
row "RSS at the menu" "$alir_rss" "$peer_rss" kB
row "PSS at the menu" "$alir_pss" "$peer_pss" kB
row "CPU at the idle menu" "$alir_idle" "$peer_idle" "ms/s"
row "CPU waiting for an answer" "$alir_waiting" "$peer_waiting" "ms/s"
row "key to screen p50" "$alir_p50" "$peer_p50" ms
row "key to screen p99" "$alir_p99" "$peer_p99" ms
if [ -n "$missed" ]; then
  echo "peer.sh: missed goals:$missed"
  exit 1
fi
