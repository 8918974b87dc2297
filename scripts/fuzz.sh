#!/bin/sh
# Builds the libFuzzer targets of fuzz/ with clang in build-fuzz/, then
#   scripts/fuzz.sh 0          runs each once over its seed corpus (as CI does)
#   scripts/fuzz.sh [SECONDS]  fuzzes each for SECONDS (default 60), the
#                              targets side by side, one core each
# What a run adds to a corpus stays in build-fuzz/corpus/TARGET; an input
# that fails is written to build-fuzz/TARGET-crash-*, its report to
# build-fuzz/TARGET.log. JOBS=N sets the build's jobs.
set -e
cd "$(dirname "$0")/.."
seconds=${1:-60}
case $seconds in
  '' | *[!0-9]*) echo "usage: $0 [SECONDS]" >&2; exit 2 ;;
esac
scripts/install-deps.sh fuzz
cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DALIR_WERROR=ON >/dev/null
cmake --build build-fuzz -j"${JOBS:-$(nproc)}"
if [ "$seconds" -eq 0 ]; then
  exec ctest --test-dir build-fuzz --output-on-failure
fi
pids=""
for corpus in fuzz/corpus/*/; do
  target=$(basename "$corpus")
  mkdir -p "build-fuzz/corpus/$target"
  dict=""
  [ -f "fuzz/$target.dict" ] && dict="-dict=fuzz/$target.dict"
  # shellcheck disable=SC2086 # dict is one word or none
  build-fuzz/bin/fuzz_"$target" -max_total_time="$seconds" -print_final_stats=1 $dict \
    -artifact_prefix="build-fuzz/$target-" "build-fuzz/corpus/$target" "$corpus" >"build-fuzz/$target.log" 2>&1 &
  pids="$pids $!:$target"
done
status=0
for entry in $pids; do
  target=${entry#*:}
  if wait "${entry%%:*}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "build-fuzz/$target.log")
    echo "$target: $runs inputs in $seconds s, no finding"
  else
    echo "$target: FOUND a fault, see build-fuzz/$target.log" >&2
    status=1
  fi
done
exit $status
