# Sourced by the benchmarks that read a window from outside: an X display
# of their own on $disp and a work folder, $work; at the exit the program
# measured ($pid) and the display end, and the folder goes.
Xvfb $disp -screen 0 1280x960x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
pid=""
trap 'kill $pid $xvfb 2>/dev/null || true; wait $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 50); do
  xdpyinfo -display $disp >/dev/null 2>&1 && break
  sleep 0.1
done
