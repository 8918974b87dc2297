#!/bin/sh
# What a program in a real window (on a virtual display with no window
# manager) writes, and what it says about it: --record under the signals
# that end it and on a full disk, F12's screenshots, full screen.
#   window_outputs.sh PROGRAM   (the suite, alir, in its build folder)
set -u
program=$1
fail() { echo "FAIL: $*"; exit 1; }
for tool in xwininfo import convert file; do
  command -v $tool > /dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done
ALIR_TEST_SCREEN=1024x768x24
. "$(dirname "$0")/../support/virtual_display.sh"
work=$(mktemp -d)
trap 'kill $xvfb 2> /dev/null; rm -f "$display_number"; chmod -R u+w "$work"; rm -rf "$work"' EXIT
mkdir -p "$work/home/.config" "$work/here"
cd "$work/here" || exit 1

# start ARGS...: the program in a window; sets pid and window. A program
# started in the background of a script would ignore SIGINT.
start() {
  HOME=$work/home XDG_CONFIG_HOME= SDL_AUDIODRIVER=dummy LD_PRELOAD=${ALIR_TEST_PRELOAD:-} \
    env --default-signal=INT "$program" "$@" 2> "$work/stderr" &
  pid=$!
  window_of $pid > /dev/null || fail "no window for $*"
  # SDL may make the window again for its renderer: the one that stays.
  sleep 0.5
  window=$(window_of $pid)
}
# ends SIGNAL STATUS: the program ends on SIGNAL with STATUS.
ends() {
  kill -"$1" $pid
  i=0
  while kill -0 $pid 2> /dev/null && [ "$(awk '/^State/ { print $2 }' /proc/$pid/stat 2> /dev/null)" != Z ]; do
    i=$((i + 1))
    [ $i -lt 100 ] || { grep -E 'Sig' /proc/$pid/status; kill -KILL $pid; fail "SIG$1 did not end the program"; }
    sleep 0.1
  done
  wait $pid
  status=$?
  [ $status -eq "$2" ] || fail "SIG$1: status $status, not $2 ($(cat "$work/stderr"))"
}
title_has() {
  case "$(xdotool getwindowname "$window")" in
    *"$1"*) ;;
    *) fail "the title \"$(xdotool getwindowname "$window")\" does not say \"$1\"" ;;
  esac
}
# The ms from a key script's last key to its end.
after_last_key() { awk '/^wait/ { t += $2 } /^key/ { k = t } END { print t - k }' "$1"; }

# A recording: the earlier file stays until the first key; a session ended by
# any signal, even SIGKILL, leaves its keys and its time to the last second,
# under a header that the replay finds to be its own run's.
for signal in HUP INT TERM KILL; do
  printf 'time 08:00:00\nkey "x"\n' > rec.keys
  start --record rec.keys
  sleep 1
  [ "$(cat rec.keys)" = "$(printf 'time 08:00:00\nkey "x"')" ] || fail "SIG$signal: emptied before the first key"
  xdotool key --window "$window" Down
  sleep 0.3
  xdotool key --window "$window" Down
  sleep 2.3
  expected=0
  [ $signal = KILL ] && expected=137
  ends $signal $expected
  [ "$(grep -c '^key DOWN$' rec.keys)" -eq 2 ] || fail "SIG$signal: the keys are not all recorded: $(cat rec.keys)"
  [ "$(after_last_key rec.keys)" -ge 2000 ] || fail "SIG$signal: the time after the last key is lost: $(cat rec.keys)"
  [ "$(head -n 1 rec.keys)" = "#@ program alir" ] || fail "SIG$signal: the recording does not name its program"
  HOME=$work/home "$program" --replay rec.keys > /dev/null 2> "$work/replayed" || fail "SIG$signal: the recording does not replay"
  grep "replay: warning" "$work/replayed" && fail "SIG$signal: the replay takes the recording for another run's"
done

# A recording on a full disk: said at once, in the window and on standard
# error; the session then ends with status 2.
start --record /dev/full
xdotool key --window "$window" Down
sleep 0.5
title_has "cannot write /dev/full: No space left on device"
grep -q "cannot write /dev/full: No space left on device" "$work/stderr" || fail "not said on standard error"
ends TERM 2

# F12: into the pictures folder, never over an earlier screenshot, and the
# window says where, or why not.
mkdir "$work/home/Images"
echo 'XDG_PICTURES_DIR="$HOME/Images"' > "$work/home/.config/user-dirs.dirs"
start
xdotool key --window "$window" F12
sleep 0.2
title_has "screenshot $work/home/Images/alir-"
xdotool key --window "$window" F12
sleep 0.2
[ "$(ls "$work/home/Images" | grep -c '^alir-.*\.png$')" -eq 2 ] || fail "two screenshots: $(ls "$work/home/Images")"
file "$work"/home/Images/* | grep -vq "PNG image data, 640 x 400" && fail "not PNG pictures"
# A folder that cannot be written; root may write anywhere but in /proc,
# which every machine that runs these tests has.
chmod a-w "$work/home/Images"
readonly_folder=$work/home/Images
reason="Permission denied"
if touch "$readonly_folder/probe" 2> /dev/null; then
  rm "$readonly_folder/probe"
  readonly_folder=/proc reason="No such file or directory"
fi
echo "XDG_PICTURES_DIR=\"$readonly_folder\"" > "$work/home/.config/user-dirs.dirs"
xdotool key --window "$window" F12
sleep 0.2
title_has "no screenshot: cannot write $readonly_folder/alir-"
title_has "$reason"
# No pictures folder: the current one.
rm "$work/home/.config/user-dirs.dirs"
xdotool key --window "$window" F12
sleep 0.2
title_has "screenshot alir-"
[ "$(ls | grep -c '^alir-.*\.png$')" -eq 1 ] || fail "no screenshot in the current folder"
ends TERM 0

# Full screen with no window manager: the window takes the whole display and
# the picture all of it (its frame reaches the bottom right corner); Alt+Enter
# gives the window back, and again full screen.
window_size() { xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }
corner_lit() {
  timeout 10 import -window root "$work/shot.png" || fail "no screenshot of the display"
  [ "$(convert "$work/shot.png" -crop 24x28+998+738 +repage -format '%[max]' info:)" != 0 ]
}
start --fullscreen
[ "$(window_size)" = 1024x768 ] || fail "--fullscreen: a window of $(window_size)"
corner_lit || fail "--fullscreen: the picture is cropped"
xdotool key --window "$window" alt+Return
sleep 0.5
[ "$(window_size)" = 960x720 ] || fail "Alt+Enter: a window of $(window_size), not the window of 960x720"
xdotool key --window "$window" alt+Return
sleep 0.5
[ "$(window_size)" = 1024x768 ] || fail "Alt+Enter again: a window of $(window_size)"
corner_lit || fail "Alt+Enter again: the picture is cropped"
ends TERM 0
echo "window outputs: recordings, screenshots and full screen as they should be"
