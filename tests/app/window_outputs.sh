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

# start ARGS...: the program in a window, once it plays (the suite has said
# which word list it took); sets pid and window. A program started in the
# background of a script would ignore SIGINT.
start() {
  HOME=$work/home XDG_CONFIG_HOME= SDL_AUDIODRIVER=dummy LD_PRELOAD=${ALIR_TEST_PRELOAD:-} \
    env --default-signal=INT "$program" "$@" 2> "$work/stderr" &
  pid=$!
  window_of $pid
  wait_for grep -q MOTLST "$work/stderr" || fail "$*: the suite does not play ($(cat "$work/stderr"))"
}
# ends SIGNAL STATUS: the program ends on SIGNAL with STATUS.
ends() {
  kill -"$1" $pid
  wait_for has_ended $pid || { grep -E 'Sig' /proc/$pid/status; kill -KILL $pid; fail "SIG$1 did not end the program"; }
  wait $pid
  status=$?
  [ $status -eq "$2" ] || fail "SIG$1: status $status, not $2 ($(cat "$work/stderr"))"
}
title_says() { case "$(xdotool getwindowname "$window")" in *"$1"*) ;; *) return 1 ;; esac; }
# title_shows TEXT: waits until the title says TEXT.
title_shows() { wait_for title_says "$1" || fail "the title \"$(xdotool getwindowname "$window")\" does not say \"$1\""; }
# The ms from a key script's last key to its end.
after_last_key() { awk '/^wait/ { t += $2 } /^key/ { k = t } END { print t - k }' "$1"; }
# recorded N MS: the recording holds N keys DOWN, and MS after the last.
recorded() { [ "$(grep -c '^key DOWN$' rec.keys)" -eq "$1" ] && [ "$(after_last_key rec.keys)" -ge "$2" ]; }

# A recording: the earlier file stays until the first key; a session ended by
# any signal, even SIGKILL, leaves its keys and its time to the last second,
# under a header that the replay finds to be its own run's.
for signal in HUP INT TERM KILL; do
  printf 'time 08:00:00\nkey "x"\n' > rec.keys
  start --record rec.keys
  [ "$(cat rec.keys)" = "$(printf 'time 08:00:00\nkey "x"')" ] || fail "SIG$signal: emptied before the first key"
  xdotool key --window "$window" Down
  wait_for recorded 1 0 || fail "SIG$signal: the first key is not recorded: $(cat rec.keys)"
  xdotool key --window "$window" Down
  wait_for recorded 2 2000 || fail "SIG$signal: the time after the last key is not recorded: $(cat rec.keys)"
  expected=0
  [ $signal = KILL ] && expected=137
  ends $signal $expected
  recorded 2 2000 || fail "SIG$signal: the end lost keys or time: $(cat rec.keys)"
  [ "$(head -n 1 rec.keys)" = "#@ program alir" ] || fail "SIG$signal: the recording does not name its program"
  HOME=$work/home "$program" --replay rec.keys > /dev/null 2> "$work/replayed" || fail "SIG$signal: the recording does not replay"
  grep "replay: warning" "$work/replayed" && fail "SIG$signal: the replay takes the recording for another run's"
done

# A recording on a full disk: said at once, in the window and on standard
# error; the session then ends with status 2.
start --record /dev/full
xdotool key --window "$window" Down
title_shows "cannot write /dev/full: No space left on device"
grep -q "cannot write /dev/full: No space left on device" "$work/stderr" || fail "not said on standard error"
ends TERM 2

# F12: into the folder xdg-user-dir PICTURES gives, never over an earlier
# screenshot, each one numbered and 1600x1200; the window names the folder,
# or says why not.
mkdir "$work/home/Images"
echo 'XDG_PICTURES_DIR="$HOME/Images"' > "$work/home/.config/user-dirs.dirs"
start
xdotool key --window "$window" F12
title_shows "screenshot saved in $work/home/Images: alir-"
xdotool key --window "$window" F12
# screenshots FOLDER N: F12's screenshots in FOLDER are N.
screenshots() { [ "$(ls "$1" | grep -cE '^alir-[0-9]{8}-[0-9]{6}-[0-9]+\.png$')" -eq "$2" ]; }
wait_for screenshots "$work/home/Images" 2 || fail "two screenshots: $(ls "$work/home/Images")"
file "$work"/home/Images/* | grep -vq "PNG image data, 1600 x 1200" && fail "not 1600x1200 PNG pictures"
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
title_shows "no screenshot: cannot write $readonly_folder/alir-"
title_says "$reason" || fail "the title does not say $reason"
# No pictures folder: the home folder, never the current one.
rm "$work/home/.config/user-dirs.dirs"
xdotool key --window "$window" F12
title_shows "screenshot saved in $work/home: alir-"
screenshots "$work/home" 1 || fail "no screenshot in the home folder: $(ls "$work/home")"
screenshots . 0 || fail "a screenshot in the current folder: $(ls)"
ends TERM 0

# Full screen with no window manager: the window takes the whole display and
# the picture all of it (its frame reaches the bottom right corner); Alt+Enter
# gives the window back, and again full screen.
window_size() { xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }
sized() { [ "$(window_size)" = "$1" ]; }
corner_lit() {
  timeout 10 import -window root "$work/shot.png" || fail "no screenshot of the display"
  [ "$(convert "$work/shot.png" -crop 24x28+998+738 +repage -format '%[max]' info:)" != 0 ]
}
start --fullscreen
wait_for sized 1024x768 || fail "--fullscreen: a window of $(window_size)"
wait_for corner_lit || fail "--fullscreen: the picture is cropped"
xdotool key --window "$window" alt+Return
wait_for sized 960x720 || fail "Alt+Enter: a window of $(window_size), not the window of 960x720"
xdotool key --window "$window" alt+Return
wait_for sized 1024x768 || fail "Alt+Enter again: a window of $(window_size)"
wait_for corner_lit || fail "Alt+Enter again: the picture is cropped"
ends TERM 0
echo "window outputs: recordings, screenshots and full screen as they should be"
