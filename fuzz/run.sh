#!/bin/sh
# Usage: run.sh FUZZ_BUILD_DIR REPLAY_BUILD_DIR SECONDS
# Fuzzes each target for SECONDS from the test fixtures and the kept inputs
# (fuzz/inputs), with inputs up to 1 MB and a dictionary of XML tokens, each
# in a scratch program directory. Crashing inputs are kept in
# FUZZ_BUILD_DIR/fuzz-artifacts/<target>/. Then the whole corpus and every
# kept crash are replayed under valgrind with the uninstrumented replay
# programs of REPLAY_BUILD_DIR, which fails on any error valgrind reports.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
replay=$(cd "$2" && pwd)
seconds=$3

# Scratch program directories on a memory file system where there is one:
# every input is written and read back, and flushes to a disk cost more than
# the parsing that is fuzzed.
runs="$build/fuzz-runs"
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  runs=$(mktemp -d /dev/shm/kindrest-fuzz.XXXXXX)
  trap 'rm -rf "$runs"' EXIT
fi

status=0
run() {
  target=$1
  shift
  corpus="$build/fuzz-corpus/$target"
  artifacts="$build/fuzz-artifacts/$target"
  mkdir -p "$corpus" "$artifacts"
  cp "$@" "$top/fuzz/inputs/$target"/* "$corpus/"
  echo "== $target for ${seconds}s"
  sh "$top/tests/run-isolated.sh" "$runs" "$build/fuzz/$target" \
    -max_total_time="$seconds" -max_len=1048576 -dict="$top/fuzz/xml.dict" \
    -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" 2>"$build/$target.log" ||
    status=1
  grep -E '^stat::number_of_executed_units|^stat::new_units_added|ERROR|SUMMARY' \
    "$build/$target.log" || true
}

run fuzz_poem_file "$top"/tests/data/poems/*.xml
run fuzz_settings_file "$top"/tests/data/*.xml
run fuzz_xml_depth "$top"/tests/data/poems/*.xml "$top"/tests/data/*.xml

sh "$top/fuzz/replay.sh" "$replay/fuzz" "$build/replay-runs" \
  "$build/fuzz-corpus" "$build/fuzz-artifacts" || status=1
exit $status
