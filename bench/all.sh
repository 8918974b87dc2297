#!/bin/sh
# Every benchmark that has goals, one after the other, in one run: the
# window's costs and the first note after a silence (window_cpu.sh), key to
# screen from outside (key_echo_x.sh) and from the event queue
# (bench_key_latency, under Xvfb), the journal and replays at scale
# (bench_scale), replay speed, the drill clock, a class's report, the page
# in Chromium (figures.mjs) and in the three engines (engine-figures.mjs),
# and the peer beside alir (peer.sh, which skips without it). Each prints its
# figures beside their goals; at the end the list of those that missed one,
# and the exit status is non-zero when one did.
#   sh bench/all.sh   (after the build in build/, scripts/build-web.sh, and
#                      scripts/install-deps.sh bench)
set -u
cd "$(dirname "$0")/.."
missed=""
run() {
  name=$1
  shift
  echo "== $name"
  "$@" || missed="$missed $name"
}
run window_cpu sh bench/window_cpu.sh
run key_echo_x sh bench/key_echo_x.sh
run key_latency xvfb-run -a build/bench/bench_key_latency
run scale build/bench/bench_scale
run replay_speed build/bench/bench_replay_speed
run drill_clock xvfb-run -a build/bench/bench_drill_clock
run class_report build/bench/bench_class_report
run page_figures node web/tests/figures.mjs
run engine_figures xvfb-run -a node web/tests/engine-figures.mjs
run peer sh bench/peer.sh
if [ -n "$missed" ]; then
  echo "goals missed by:$missed"
  exit 1
fi
echo "every goal met"
