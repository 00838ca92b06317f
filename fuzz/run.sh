#!/bin/sh
# Usage: run.sh BUILD_DIR SECONDS
# Runs each fuzz target for SECONDS from a seed corpus of the test fixtures.
# Each runs in a scratch program directory (run-isolated.sh); crashing inputs
# are kept in BUILD_DIR/fuzz-artifacts.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
seconds=$2
mkdir -p "$build/fuzz-artifacts"

run() {
  target=$1
  shift
  corpus="$build/fuzz-corpus/$target"
  mkdir -p "$corpus"
  cp "$@" "$corpus/"
  echo "== $target for ${seconds}s"
  sh "$top/tests/run-isolated.sh" "$build/fuzz-runs" "$build/fuzz/$target" \
    -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build/fuzz-artifacts/$target-" "$corpus"
}

run fuzz_poem_file "$top"/tests/data/poems/*.xml
run fuzz_settings_file "$top"/tests/data/*.xml
