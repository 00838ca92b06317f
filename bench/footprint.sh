#!/bin/bash
# What Kindrest costs while it waits, beside Workrave when that is installed,
# on one virtual desktop at 60x speed:
#  1. 70 s after start: resident and anonymous memory of each, their ratio,
#     and whether any image-format plugin is mapped in Kindrest; the same
#     beside the barest Qt tray program (bench/bare_tray of the build);
#  2. CPU time and context switches over 180 idle program minutes;
#  3. resident memory before and after ten reminders over a 6000x4000 photo,
#     and the time from the minute tick to the window on screen (with strace);
#  4. resident and anonymous memory with the break history switched off and
#     kept, after 25 minutes at the computer and after a pause from the tray.
# Usage: footprint.sh KINDREST_EXECUTABLE WORK_DIR
# With several monitors: XSESSION_DISPLAY=1 tests/xorg-monitors.sh bash
# bench/footprint.sh ..., and FOOTPRINT_MONITORS=1 (every monitor) or 2 (the
# others dimmed) for where the photo reminders show.
set -u
exe=$1
work=$2
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/tests/e2e/xsession.sh"

mkdir -p "$work"
work=$(cd "$work" && pwd)
rm -rf "$work/program" "$work/photo" "$work/history" "$work/history-off" &&
  mkdir -p "$work/program" "$work/photo" "$work/history" "$work/history-off"
mkdir -p -m 700 "$work/runtime"
# Each with its helper beside it, which asks the sound server and GNOME's settings.
for dir in program photo history history-off; do
  cp "$exe" "$work/$dir/kindrest"
  cp "$(dirname "$exe")/kindrest-ask" "$work/$dir/kindrest-ask"
done
# An interval of 200 minutes: no reminder in the idle part.
write_settings "$work/program/HealthSetting.xml" 200 2
faketime_lib=$(faketime_library)
start_session "$work/x" 1920x1080 || exit 1

pids=""
trap 'kill $pids 2>/dev/null; stop_session' EXIT
# A session bus of its own, as a desktop has: Kindrest's service is on it,
# and no program of the real session answers.
bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || exit 1
DBUS_SESSION_BUS_ADDRESS=$(echo "$bus" | sed -n 1p)
export DBUS_SESSION_BUS_ADDRESS
pids="$pids $(echo "$bus" | sed -n 2p)"
# start DIR: Kindrest from that folder at 60x; its pid in $pid.
start() {
  (cd "$1" && XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
    LD_PRELOAD="$faketime_lib" FAKETIME="+0 x60" exec ./kindrest) >"$1/out.log" 2>&1 &
  pid=$!
  pids="$pids $pid"
}
kb() { awk -v f="$2:" '$1 == f {print $2}' "/proc/$1/smaps_rollup"; }
mb() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }
memory() { echo "RSS $(mb "$(kb "$1" Rss)") MB, anonymous $(mb "$(kb "$1" Anonymous)") MB"; }

start "$work/program"
kindrest=$pid
bare_exe="$(dirname "$exe")/bench/bare_tray"
bare=""
if [ -x "$bare_exe" ]; then
  "$bare_exe" >"$work/bare.log" 2>&1 &
  bare=$!
  pids="$pids $bare"
fi
workrave=""
if command -v workrave >/dev/null; then
  # Its own settings and session bus, so nothing of the real user's is used.
  HOME="$work/workrave-home" dbus-run-session -- workrave >"$work/workrave.log" 2>&1 &
  session=$!
  pids="$pids $session"
  wait_for 20 pgrep -x workrave -P "$session"
  workrave=$(pgrep -x workrave -P "$session")
fi
sleep 70
idle=$(kb "$kindrest" Rss)
echo "70 s after start:"
echo "  Kindrest: $(memory "$kindrest"), threads $(ls "/proc/$kindrest/task" | wc -l)"
plugins=$(awk '/\/imageformats\// {print $6}' "/proc/$kindrest/maps" | sort -u | wc -l)
echo "  Kindrest: image-format plugins mapped: $plugins"
sql() { awk '/libqsqlite|libsqlite3/ {print $6}' "/proc/$1/maps" | sort -u | wc -l; }
echo "  Kindrest: SQLite libraries mapped: $(sql "$kindrest")"
if [ -n "$bare" ] && [ -d "/proc/$bare" ]; then
  echo "  bare Qt tray program: $(memory "$bare")"
  echo "  ratio Kindrest / bare: RSS $(awk -v a="$(kb "$kindrest" Rss)" -v b="$(kb "$bare" Rss)" \
    'BEGIN {printf "%.2f", a / b}'), anonymous $(awk -v a="$(kb "$kindrest" Anonymous)" \
    -v b="$(kb "$bare" Anonymous)" 'BEGIN {printf "%.2f", a / b}')"
  # Kept for a look at what the difference is made of.
  cp "/proc/$kindrest/smaps" "$work/kindrest.smaps"
  cp "/proc/$bare/smaps" "$work/bare.smaps"
  kill "$bare" 2>/dev/null
else
  echo "  bare Qt tray program: not built ($bare_exe), no comparison"
fi
if [ -n "$workrave" ] && [ -d "/proc/$workrave" ]; then
  echo "  Workrave: $(memory "$workrave")"
  echo "  ratio Kindrest / Workrave: RSS $(awk -v a="$(kb "$kindrest" Rss)" -v b="$(kb "$workrave" Rss)" \
    'BEGIN {printf "%.2f", a / b}'), anonymous $(awk -v a="$(kb "$kindrest" Anonymous)" \
    -v b="$(kb "$workrave" Anonymous)" 'BEGIN {printf "%.2f", a / b}')"
  kill "$workrave" 2>/dev/null
elif command -v workrave >/dev/null; then
  echo "  Workrave: did not start, no comparison (see $work/workrave.log)"
else
  echo "  Workrave: not installed, no comparison"
fi

ticks=$(getconf CLK_TCK)
cpu() { awk -v t="$ticks" '{printf "%.2f", ($14 + $15) / t}' "/proc/$kindrest/stat"; }
switches() {
  cat /proc/"$kindrest"/task/*/status | awk '/^voluntary_ctxt_switches/ {v += $2}
    /^nonvoluntary_ctxt_switches/ {n += $2} END {print v + n}'
}
cpu0=$(cpu)
sw0=$(switches)
minutes=180
sleep "$minutes"
echo "idle ${minutes} s real (${minutes} program minutes, one minute tick each):" \
  "CPU $(awk -v a="$cpu0" -v b="$(cpu)" 'BEGIN {printf "%.2f", b - a}') s," \
  "context switches $(( $(switches) - sw0 ))"
kill "$kindrest"
wait "$kindrest" 2>/dev/null

# Ten reminders over a camera-sized photo: interval 5, life time 2 minutes.
convert -size 6000x4000 gradient:'#8ccbe8'-'#f7e6c4' -attenuate 0.3 +noise Gaussian \
  -quality 90 "$work/photo/camera.jpg"
write_settings "$work/photo/HealthSetting.xml" 5 2 \
  "<UsePhoto value=\"1\" /><PositionType value=\"1\" /><Photo>$work/photo/camera.jpg</Photo>"
# Nobody touches the virtual desktop: without this, its idle time would be a
# natural break and hold the reminders back.
echo "<BreakRules><NaturalBreak value=\"0\" /><ShowOnMonitors value=\"${FOOTPRINT_MONITORS:-0}\" /></BreakRules>" \
  >"$work/photo/BreakRules.xml"
start "$work/photo"
sleep 3
before=$(kb "$pid" Rss)
echo "photo reminders: before the first, RSS $(mb "$before") MB"
# While the first shows: what its windows cost.
wait_for 60 sh -c "grep -q CreatePoem '$work/photo/Restwatch.log'" && sleep 0.5 &&
  echo "  while the first shows ($(grep -c 'CreatePoem\|another monitor' "$work/photo/Restwatch.log") poem windows): RSS $(mb "$(kb "$pid" Rss)") MB"
wait_for 120 sh -c "test \$(grep -c CreatePoem '$work/photo/Restwatch.log') -ge 10" ||
  echo "  (fewer than ten reminders came)"
wait_for 20 bash -c '. "$0"; ! kindrest_window poem' "$here/tests/e2e/xsession.sh"
sleep 2
after=$(kb "$pid" Rss)
# The SQLite libraries, which the break history's first event loads.
sqlite=$(awk '/^[0-9a-f]+-/ {s = ($6 ~ /libqsqlite|libsqlite3/)} s && /^Rss:/ {k += $2} END {print k + 0}' \
  "/proc/$pid/smaps")
echo "  after ten, the last one gone: RSS $(mb "$after") MB ($(awk -v a="$after" -v b="$before" \
  'BEGIN {printf "%+.1f", (a - b) / 1024}') MB; $(awk -v a="$after" -v b="$idle" \
  'BEGIN {printf "%+.1f", (a - b) / 1024}') MB over the idle figure, of which the SQLite" \
  "libraries $(mb "$sqlite") MB); libpulse or GIO mapped: $(awk '/libpulse|libgio/ {print $6}' \
  "/proc/$pid/maps" | sort -u | wc -l)"
kill "$pid"
wait "$pid" 2>/dev/null

# From the minute tick to the window drawn and sent to the X server, over the
# same photo: read off a system-call trace of the main thread (the poll whose
# time-out is the tick that wrote the window's log line, then the first wait
# of the event loop, over its two or more descriptors, after the window went out).
if command -v strace >/dev/null; then
  rm -f "$work/photo/Restwatch.log"
  (cd "$work/photo" && XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
    exec strace -f --seccomp-bpf -ttt -o "$work/trace" -e trace=poll,writev,write \
    -E LD_PRELOAD="$faketime_lib" -E FAKETIME="+0 x60" ./kindrest) >/dev/null 2>&1 &
  pid=$!
  pids="$pids $pid"
  wait_for 60 sh -c "test \$(grep -c CreatePoem '$work/photo/Restwatch.log' 2>/dev/null) -ge 3"
  sleep 1
  pkill -P "$pid" kindrest # strace ends with the program it traces
  wait "$pid" 2>/dev/null
  python3 - "$work/trace" <<'PY'
import re, sys
rows = [l.split(None, 1) for l in open(sys.argv[1])]
main = rows[0][0]
lines = [r[1] for r in rows if r[0] == main]
t = lambda l: float(l.split()[0])
# The log line of the window's showing marks the tick that showed it.
for shown_at in [i for i, l in enumerate(lines) if 'CreatePoe' in l]:
    tick = t(lines[max(i for i in range(shown_at) if 'Timeout' in lines[i]) + 1])
    shown = next(t(lines[i]) for i in range(shown_at, len(lines)) if re.search(r'poll\(.*\], [2-9], [1-9]', lines[i]))
    print("  tick to window drawn and sent: %.0f ms" % ((shown - tick) * 1000))
PY
else
  echo "  (strace is not installed: no tick-to-window time)"
fi

# The break history: what keeping it costs. One run with it switched off and
# one with it kept, alike otherwise: 25 program minutes at the computer, then
# a pause from the tray menu, which ends the stretch at the computer.
history_run() {
  write_settings "$1/HealthSetting.xml" 200 2
  echo "<BreakRules><NaturalBreak value=\"0\" /><KeepHistory value=\"$2\" /></BreakRules>" \
    >"$1/BreakRules.xml"
  start "$1"
  wait_for 20 bash -c '. "$0"; test -n "$(tray_icon_window)"' "$here/tests/e2e/xsession.sh"
  sleep 20
  # The tray menu once, so that its own cost is paid before the measure.
  tray_menu Escape
  sleep 5
  echo "  25 program minutes at the computer: $(memory "$pid"), SQLite libraries mapped:" \
    "$(sql "$pid"), file there: $(test -e "$1/History.sqlite" && echo yes || echo no)"
  tray_menu p Return
  sleep 5
  echo "  after a pause from the tray menu: $(memory "$pid"), SQLite libraries mapped: $(sql "$pid")"
  kill "$pid"
  wait "$pid" 2>/dev/null
}
echo "history switched off:"
history_run "$work/history-off" 0
echo "history kept:"
history_run "$work/history" 1
echo "  rows: $(cd "$work/history" && env -u DISPLAY ./kindrest history --days 1 --csv | tail -n 1)"
