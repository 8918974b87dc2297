# Sourced by the window tests: a virtual display of their own, and the
# window of a process on it. Needs fail() from the sourcing script. Under
# the sanitizers the tests preload $ALIR_TEST_PRELOAD into the programs
# they start (tests/support/CMakeLists.txt), and into nothing else.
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

window_of() {
  i=0
  while :; do
    w=$(xdotool search --pid "$1" 2> /dev/null | tail -n 1)
    [ -n "$w" ] && { echo "$w"; return 0; }
    i=$((i + 1)); [ $i -lt 100 ] || return 1; sleep 0.1
  done
}
