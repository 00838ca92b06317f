#!/bin/sh
# Usage: run-isolated.sh RUNS_DIR EXECUTABLE [ARGS...]
# (RUN_UNDER, when set, is a command that runs it, valgrind for one)
# Runs a copy of EXECUTABLE in a fresh program directory below RUNS_DIR, with
# HOME and XDG_CONFIG_HOME pointing inside it and the working directory set to
# its own folder. The directory is removed when the test passes and kept for a
# look when it fails.
set -eu
runs=$1
exe=$2
shift 2

mkdir -p "$runs"
runs=$(cd "$runs" && pwd)
dir=$(mktemp -d "$runs/$(basename "$exe").XXXXXX")
mkdir -p "$dir/program" "$dir/home" "$dir/config" "$dir/cwd"
# A runtime folder of its own: a Kindrest running on the desktop is no
# concern of the test, and the test none of it.
mkdir -m 700 "$dir/runtime"
cp "$exe" "$dir/program/"

# No session bus either, unless the test brought its own (KINDREST_TEST_BUS=1
# under dbus-run-session): a Kindrest of the desktop owns its name there.
if [ -z "${KINDREST_TEST_BUS:-}" ]; then
  DBUS_SESSION_BUS_ADDRESS="unix:path=$dir/runtime/no-bus"
  export DBUS_SESSION_BUS_ADDRESS
fi

status=0
(
  cd "$dir/cwd"
  HOME="$dir/home" XDG_CONFIG_HOME="$dir/config" XDG_RUNTIME_DIR="$dir/runtime" \
    QT_QPA_PLATFORM=offscreen \
    exec ${RUN_UNDER:-} "$dir/program/$(basename "$exe")" "$@"
) || status=$?

if [ "$status" -eq 0 ]; then
  rm -rf "$dir"
else
  echo "run-isolated: kept $dir for inspection" >&2
fi
exit "$status"
