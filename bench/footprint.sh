#!/bin/bash
# What Kindrest costs while it waits: memory after start-up, and CPU time and
# wake-ups over an idle stretch, on a virtual desktop at 60x speed.
# Usage: footprint.sh KINDREST_EXECUTABLE WORK_DIR [REAL_SECONDS]
# Defaults to 600 real seconds, that is 10 hours of program time; with an
# interval of 200 minutes the first 200 real seconds hold no reminder at all.
set -u
exe=$1
work=$2
seconds=${3:-600}
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/tests/e2e/xsession.sh"

mkdir -p "$work"
work=$(cd "$work" && pwd)
rm -rf "$work/program" && mkdir -p "$work/program"
mkdir -p -m 700 "$work/runtime"
cp "$exe" "$work/program/kindrest"
write_settings "$work/program/HealthSetting.xml" 200 2
faketime_lib=$(faketime_library)
start_session "$work/x" || exit 1

(cd "$work/program" && XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" LD_PRELOAD="$faketime_lib" \
  FAKETIME="+0 x60" exec ./kindrest) >"$work/out.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null; stop_session' EXIT

ticks=$(getconf CLK_TCK)
cpu() { awk -v t="$ticks" '{printf "%.2f", ($14 + $15) / t}' "/proc/$pid/stat"; }
switches() {
  cat /proc/"$pid"/task/*/status | awk '/^voluntary_ctxt_switches/ {v += $2}
    /^nonvoluntary_ctxt_switches/ {n += $2} END {print v + n}'
}
memory() { awk '/^Rss:/ {r=$2} /^Pss:/ {p=$2} END {printf "RSS %.1f MB, PSS %.1f MB", r/1024, p/1024}' \
  "/proc/$pid/smaps_rollup"; }

# Start-up done and the greeting gone (it closes after one program minute).
sleep 10
echo "after start-up: $(memory), threads $(ls /proc/$pid/task | wc -l)"
cpu0=$(cpu)
sw0=$(switches)
t0=$(date +%s)
idle=180
sleep "$idle"
echo "idle ${idle} s real (${idle} program minutes, one minute tick each):" \
  "CPU $(awk -v a="$cpu0" -v b="$(cpu)" 'BEGIN {printf "%.2f", b - a}') s," \
  "context switches $(( $(switches) - sw0 ))"
rest=$(( seconds - 10 - idle ))
[ "$rest" -gt 0 ] && sleep "$rest"
echo "whole run, $(( $(date +%s) - t0 + 10 )) s real with reminders at program minutes 200 and 402:" \
  "CPU $(cpu) s, context switches $(switches), $(memory)"
