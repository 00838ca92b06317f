#!/bin/sh
# Usage: replay.sh REPLAY_DIR RUNS_DIR INPUT_DIR...
# Replays every file under INPUT_DIR/<target>/ for each fuzz target under
# valgrind, in a scratch program directory, and fails on any error valgrind
# reports. The replay programs are built without sanitizers, so valgrind
# sees into TinyXML too.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
replay=$1
runs=$2
shift 2
dirs="$*"

status=0
for target in fuzz_poem_file fuzz_settings_file fuzz_xml_depth; do
  files=""
  for dir in $dirs; do
    [ -d "$dir/$target" ] && files="$files $(find "$dir/$target" -type f | sort | tr '\n' ' ')"
  done
  # shellcheck disable=SC2086
  set -- $files
  if [ $# -eq 0 ]; then
    continue
  fi
  echo "== $target: $# inputs under valgrind"
  RUN_UNDER="valgrind -q --error-exitcode=99" \
    sh "$top/tests/run-isolated.sh" "$runs" "$replay/replay_$target" "$@" || status=1
done
exit $status
