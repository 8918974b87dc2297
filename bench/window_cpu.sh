#!/bin/sh
# The cost of games in a real window under Xvfb: CPU (ms a second, all
# threads) and wake-ups (voluntary and involuntary context switches of all
# threads, a second), each the median of three looks of 3 s. Rows: a game
# waiting for a key (word_recall at its rules screen, letter_pair after its
# tune) muted and with sound on, through SDL's dummy driver and through a
# sound server of the benchmark's own (pulseaudio with a null sink:
# scripts/install-deps.sh bench); word_recall in its turn loop (a 1 ms
# polling loop) and letter_pair at level 20 (the line moves every frame,
# and the window redraws only the rows it changes).
# Then the first note after a silence on that server (bench_sound_after_silence).
# Every figure prints its goal; the script exits non-zero naming those missed.
#   sh bench/window_cpu.sh [BIN]   (BIN: the programs, default build/bin; the
#   benchmark programs are in BIN/../bench)
# ALIR_BENCH_DISPLAY names the X display to start (default :93).
set -u
bin=$(cd "${1:-build/bin}" && pwd) || exit 1
disp=${ALIR_BENCH_DISPLAY:-:93}
work=$(mktemp -d)
pulse=""
pid=""
trap 'kill $pid $pulse $xvfb 2>/dev/null; rm -rf "$work"' EXIT
Xvfb $disp -screen 0 1280x960x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=$disp
cp "$bin/MOTLST" "$work/"
cd "$work" || exit 1
missed=""

# A sound server of our own: a null sink at the speaker's rate, format and
# channels (nothing resampled, so its monitor records the very samples), on
# a socket in its own folder.
server="$work/pulse"
mkdir -p "$server"
if command -v pulseaudio >/dev/null && command -v parec >/dev/null; then
  XDG_RUNTIME_DIR=$server HOME=$server pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    -L "module-null-sink sink_name=bench rate=44100 channels=1 format=s16le" \
    -L "module-native-protocol-unix socket=$server/native" >"$server/log" 2>&1 &
  pulse=$!
  export PULSE_SERVER=unix:$server/native
  tries=0
  until pactl info >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ $tries -lt 50 ] || { echo "pulseaudio did not start: $(cat "$server/log")"; kill $pulse; pulse=""; break; }
    sleep 0.1
  done
fi

# CPU ns and context switches of all of a process's threads, then the time.
snapshot() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%d ", s }'
  cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^(non)?voluntary_ctxt_switches/ { s += $2 } END { printf "%d ", s }'
  date +%s.%N
}
median() { sort -n | sed -n 2p; }
# measure LABEL PID CPU_GOAL WAKE_GOAL: prints the row, and names what it missed.
measure() {
  looks=""
  for look in 1 2 3; do
    before=$(snapshot "$2")
    sleep 3
    after=$(snapshot "$2")
    looks="$looks$(echo "$before $after" | awk '{ t = $6 - $3; printf "%.3f %.1f\n", ($4 - $1) / 1e6 / t, ($5 - $2) / t }')
"
  done
  cpu=$(echo "$looks" | awk 'NF { print $1 }' | median)
  wake=$(echo "$looks" | awk 'NF { print $2 }' | median)
  echo "$1: CPU $cpu ms/s (goal <= $3), wake-ups $wake/s (goal <= $4)"
  awk "BEGIN { exit !($cpu > $3) }" && missed="$missed
  $1: CPU"
  awk "BEGIN { exit !($wake > $4) }" && missed="$missed
  $1: wake-ups"
}
# start PROGRAM SOUND: SOUND is mute, dummy or pulseaudio.
start() {
  if [ "$2" = mute ]; then
    "$bin/$1" --mute &
  else
    SDL_AUDIODRIVER=$2 "$bin/$1" &
  fi
  pid=$!
}
stop() {
  kill $pid
  wait $pid 2>/dev/null
  pid=""
}
# Starts a game past its rules screen at a level: game level.
start_at_level() {
  wid=$(xdotool search --pid "$pid" | tail -n 1)
  xdotool key --window "$wid" space
  sleep 0.5
  xdotool type --window "$wid" "$1"
  xdotool key --window "$wid" Return
}

# Waiting for a key costs the same with sound on as muted.
for sound in mute dummy pulseaudio; do
  label=muted
  [ $sound = mute ] || label="sound on, $sound"
  if [ $sound = pulseaudio ] && [ -z "$pulse" ]; then
    echo "waiting for a key, $label: not measured (no pulseaudio: scripts/install-deps.sh bench)"
    missed="$missed
  waiting for a key with sound on a sound server: not measured"
    continue
  fi
  start word_recall $sound
  sleep 6  # past the title: the rules screen waits for a key
  measure "word_recall waiting for a key, $label" $pid 0.5 5
  stop
  start letter_pair $sound
  sleep 8  # its tune, 2 s of pause and 2 s of silence: the rules screen waits for a key
  measure "letter_pair waiting for a key after its tune, $label" $pid 0.5 5
  stop
done

# Busy rows. The window's pace wakes at most every 10 ms.
start word_recall mute
sleep 6
start_at_level 1
sleep 10  # the list, then the turn loop
measure "word_recall turn loop (1 ms ticks)" $pid 10 110
stop
start letter_pair mute
sleep 6
start_at_level 20
sleep 3
measure "letter_pair at level 20" $pid 5 110
stop

if [ -z "$pulse" ]; then
  echo "first note after a silence: not measured (no pulseaudio: scripts/install-deps.sh bench)"
  missed="$missed
  first note after a silence: not measured"
elif [ ! -x "$bin/../bench/bench_sound_after_silence" ]; then
  echo "first note after a silence: not measured (no $bin/../bench/bench_sound_after_silence)"
  missed="$missed
  first note after a silence: not measured"
elif ! SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=pulseaudio "$bin/../bench/bench_sound_after_silence"; then
  missed="$missed
  first note after a silence (above)"
fi

if [ -n "$missed" ]; then
  echo "MISSED:$missed"
  exit 1
fi
echo "every goal met"
