# Sourced by the window tests: a virtual display of their own, the window of
# a process on it, and waiting for a condition. Needs fail() from the
# sourcing script. Under the sanitizers the tests preload $ALIR_TEST_PRELOAD
# into the programs they start (tests/support/CMakeLists.txt), and into
# nothing else.
for tool in Xvfb xdotool xdpyinfo; do
  command -v $tool > /dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done
# Xvfb picks a free number, as other sessions may have virtual displays up.
# -noreset: by default the server resets when its last client leaves, and
# a program connecting in that moment (just after the xdpyinfo below) finds
# no display.
display_number=$(mktemp)
Xvfb -displayfd 3 -screen 0 ${ALIR_TEST_SCREEN:-1024x768x24} -nolisten tcp -noreset 3> "$display_number" > /dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2> /dev/null; rm -f "$display_number"' EXIT
i=0
until [ -s "$display_number" ] && DISPLAY=:$(cat "$display_number") xdpyinfo > /dev/null 2>&1; do
  i=$((i + 1)); [ $i -lt 100 ] || fail "no virtual display"; sleep 0.1
done
export DISPLAY=:$(cat "$display_number")

# wait_for COMMAND...: runs COMMAND every tenth of a second until it
# succeeds; false when it has not after 30 seconds (the sanitizer build is
# slow, and other builds share the machine).
wait_for() {
  tries=0
  until "$@"; do
    tries=$((tries + 1))
    [ $tries -lt 300 ] || return 1
    sleep 0.1
  done
}

# window_of PID [TITLE]: sets window to the window that the process shows,
# with a title that starts with TITLE (a program that took the process's
# place may get the same window number).
shown_window() {
  window=$(xdotool search --all --onlyvisible --pid "$1" --name "^${2:-}" 2> /dev/null | tail -n 1)
  [ -n "$window" ]
}
window_of() { wait_for shown_window "$@" || fail "process $1 shows no window ${2:-}"; }

# has_ended PID: the process has ended (a child of the script that has not
# been waited for yet stays a zombie).
has_ended() { ! kill -0 "$1" 2> /dev/null || [ "$(awk '{ print $3 }' /proc/"$1"/stat 2> /dev/null)" = Z ]; }
