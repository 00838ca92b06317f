#!/bin/bash
# End-to-end test: the real program on a virtual desktop with a window manager
# and a tray, at 60x speed, driven and read the way a user would.
# Usage: e2e.sh KINDREST_EXECUTABLE RUNS_DIR
set -u
exe=$1
runs=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xsession.sh"

mkdir -p "$runs"
runs=$(cd "$runs" && pwd)
work=$(mktemp -d "$runs/e2e.XXXXXX")
mkdir -m 700 "$work/runtime"
pid=""

test_name=E2E

# start_kindrest NAME [INTERVAL LIFE]: a fresh program directory with a copy
# of the executable (and a settings file when given, start-up registration on
# unless AUTOSTART=0), started from there, at SPEED times the real clock (60
# unless given), on the session bus at BUS (the test's own unless given).
start_kindrest() {
  prog="$work/$1"
  mkdir -p "$prog"
  cp "$exe" "$prog/kindrest"
  cp "$(dirname "$exe")/kindrest-ask" "$prog/kindrest-ask"
  if [ $# -gt 1 ]; then
    AUTOSTART=${AUTOSTART:-1} write_settings "$prog/HealthSetting.xml" "$2" "$3"
  fi
  # RULES: the break rules' rows, as BreakRules.xml holds them.
  if [ -n "${RULES:-}" ]; then
    printf '<?xml version="1.0" ?>\n<BreakRules>\n%s\n</BreakRules>\n' "$RULES" >"$prog/BreakRules.xml"
  fi
  (cd "$prog" && XDG_CONFIG_HOME="$work/config" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
    DBUS_SESSION_BUS_ADDRESS="${BUS:-$DBUS_SESSION_BUS_ADDRESS}" \
    LD_PRELOAD="$faketime_lib" FAKETIME="+0 x${SPEED:-60}" exec ./kindrest) >"$prog/out.log" 2>&1 &
  pid=$!
}

# second_start: the same program started again while it runs; its exit code.
second_start() {
  (cd "$prog" && XDG_CONFIG_HOME="$work/config" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
    timeout 20 ./kindrest) >"$prog/second.log" 2>&1
}

# second_start_without_runtime: started again on the same data folder without
# the session's runtime folder (su, some startx set-ups); true when it ended
# with 0 and left alone a temporary file the running copy may be writing.
second_start_without_runtime() {
  _tmp="$prog/.kindrest-tmp-E2e0w1"
  printf 'x' >"$_tmp" || return 1
  (cd "$prog" && env -u XDG_RUNTIME_DIR XDG_CONFIG_HOME="$work/config" HOME="$work/home" \
    timeout 20 ./kindrest) >"$prog/third.log" 2>&1 || return 1
  test -f "$_tmp" && rm -f "$_tmp"
}

# stop_kindrest SIGNAL: the process must end by itself with code 0.
stop_kindrest() {
  kill "-$1" "$pid"
  wait_for 20 sh -c "! kill -0 $pid" || fail "Kindrest did not end on SIG$1"
  wait "$pid"
  _rc=$?
  pid=""
  [ "$_rc" -eq 0 ] || fail "exit code $_rc after SIG$1"
}

# ends_with_zero WHAT: after WHAT the program ends by itself with code 0.
ends_with_zero() {
  check "$1 ends the process" wait_for 20 sh -c "! kill -0 $pid"
  wait "$pid"
  _rc=$?
  pid=""
  check "exit code 0 after $1 (was $_rc)" test "$_rc" -eq 0
}

alert_in_corner() {
  _w=$(kindrest_window alert) || return 1
  read -r x y w h <<<"$(window_geometry "$_w")"
  read -r left top right bottom <<<"$(work_area)"
  [ $((x + w)) -eq "$right" ] && [ $((y + h)) -eq "$bottom" ]
}

# poem_window_centred WINDOW
poem_window_centred() {
  still_shown "$1" || return 1
  read -r x y w h <<<"$(window_geometry "$1")"
  read -r left top right bottom <<<"$(work_area)"
  # 25 lines of the default poem: 30 px a line plus 100.
  [ "$w" -eq 850 ] && [ "$x" -eq $((left + (right - left - w) / 2)) ] &&
    [ "$y" -eq $((top + (bottom - top - h) / 2)) ] && still_shown "$1"
}

# poem_window_off_taskbar WINDOW: it belongs to the main window, the taskbar
# and the pager leave it out. Read once: the state has to be there from the
# moment the window is shown, a later one would be seen on a taskbar.
poem_window_off_taskbar() {
  still_shown "$1" || return 1
  _state=$(xprop -id "$1" _NET_WM_STATE 2>/dev/null)
  case "$_state" in *_NET_WM_STATE_SKIP_TASKBAR*) ;; *) return 1 ;; esac
  case "$_state" in *_NET_WM_STATE_SKIP_PAGER*) ;; *) return 1 ;; esac
  still_shown "$1"
}

# still_shown WINDOW: what was read came from the window on screen, not from
# one already going (the window manager clears a window's state as it goes).
# Without an id xwininfo would wait for a click.
still_shown() {
  [ -n "$1" ] && xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'
}

# found_window ROLE: the window into $found. A search can die on a window that
# goes meanwhile (the alert is made anew every minute): wait_for searches
# again.
found_window() { found=$(kindrest_window "$1"); }

faketime_lib=$(faketime_library)
[ -n "$faketime_lib" ] || fail "libfaketime is not installed"
start_session "$work/x" || fail "the virtual desktop did not start"
# A session bus of the test's own: the program's name there is how later
# starts and commands find it, and no Kindrest of the desktop answers.
bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || fail "no session bus"
DBUS_SESSION_BUS_ADDRESS=$(echo "$bus" | sed -n 1p)
export DBUS_SESSION_BUS_ADDRESS
SESSION_PIDS="$SESSION_PIDS $(echo "$bus" | sed -n 2p)"

echo "== first start, no files"
# At the real speed: the start-up alert stays its minute, and no reminder
# comes between the steps.
SPEED=1 start_kindrest first
prog="$work/first"
check "settings file created" wait_for 30 test -f "$prog/HealthSetting.xml"
check "settings file has 18 lines" test "$(wc -l <"$prog/HealthSetting.xml")" -eq 18
check "log line written" wait_for 10 grep -q \
  "Default Config File not found, generate New Config File HealthSetting.xml" "$prog/Restwatch.log"
check "autostart entry names the program" grep -qx "Exec=\"$prog/kindrest\"" \
  "$work/config/autostart/Kindrest.desktop"
check "tray icon in the tray" wait_for 20 bash -c '. "$0"; test -n "$(tray_icon_window)"' "$here/xsession.sh"
check "start-up alert in the work area's bottom-right corner" wait_for 20 alert_in_corner

icon=$(tray_icon_window)
read -r ix iy iw ih <<<"$(window_geometry "$icon")"
xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) click --repeat 2 --delay 120 1
check "double-click on the tray icon shows the main window" wait_for 10 kindrest_window main
main=$(kindrest_window main)
# On a loaded machine the key can reach the window before it is active: try again.
close_main_window() {
  for _try in 1 2 3; do
    xdotool windowactivate --sync "$main" key --clearmodifiers alt+F4
    wait_for 5 bash -c '. "$0"; ! kindrest_window main' "$here/xsession.sh" && return 0
  done
  return 1
}
check "the close button only hides the main window" close_main_window
check "Kindrest still runs" kill -0 "$pid"
check "a second start ends at once with 0" second_start
check "the running copy shows its main window for it" wait_for 10 kindrest_window main
check "a start without the runtime folder is the same copy and sweeps nothing" \
  second_start_without_runtime
# second_start_without_bus: the lock is held and no copy is known on this
# (missing) bus: one line that says so, and 0.
second_start_without_bus() {
  (cd "$prog" && XDG_CONFIG_HOME="$work/config" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" timeout 20 ./kindrest) >"$prog/fourth.log" 2>&1 &&
    grep -q 'already runs on this data folder' "$prog/fourth.log" && kill -0 "$pid"
}
check "a start without the session bus finds the lock held, says so and ends with 0" \
  second_start_without_bus

tray_menu x
ends_with_zero "E&xit"
check "tray icon removed" wait_for 10 bash -c '. "$0"; test -z "$(tray_icon_window)"' "$here/xsession.sh"

echo "== interval 5, life time 2"
start_kindrest reminder 5 2
prog="$work/reminder"
check "reminder window appears" wait_for 40 kindrest_window poem
check "default_poem.xml written" test -f "$prog/default_poem.xml"
check "reminder window goes after its life time" wait_for 20 bash -c '. "$0"; ! kindrest_window poem' "$here/xsession.sh"
stop_kindrest TERM

echo "== interval 5, life time 20: Escape"
start_kindrest escape 5 20
check "reminder window appears" wait_for 40 found_window poem
poem=$found
# Read while it waits for Escape: the one above goes after 2 s, which a
# loaded machine can take to read it.
check "reminder window centred, 850 px wide" poem_window_centred "$poem"
check "reminder window has no taskbar entry" poem_window_off_taskbar "$poem"
xdotool windowactivate --sync "$poem" key Escape
check "Escape closes it at once" wait_for 5 bash -c '. "$0"; ! kindrest_window poem' "$here/xsession.sh"
stop_kindrest INT

echo "== interval 5: a full-screen window holds the reminder"
xmessage -name kindrest-film "A film" >/dev/null 2>&1 &
film=$!
SESSION_PIDS="$SESSION_PIDS $film"
full_screen_film() {
  wait_for 10 sh -c 'wmctrl -l | grep -q "kindrest-film"' || return 1
  wmctrl -r kindrest-film -b add,fullscreen && wmctrl -a kindrest-film || return 1
  wait_for 10 sh -c 'xprop -id "$(xdotool getactivewindow)" _NET_WM_STATE | grep -q FULLSCREEN'
}
check "a window is full screen and active" full_screen_film
start_kindrest fullscreen 5 2
sleep 9
# The log has a line for every reminder window made.
check "no reminder while it stays full screen" sh -c "! grep -q CreatePoem '$prog/Restwatch.log'"
kill "$film"
wait "$film" 2>/dev/null
check "the reminder comes once it is gone" wait_for 20 kindrest_window poem
stop_kindrest TERM

echo "== interval 5: the tray's break controls"
start_kindrest controls 5 20
check "tray icon in the tray" wait_for 20 bash -c '. "$0"; test -n "$(tray_icon_window)"' "$here/xsession.sh"
# reminders_made: how many reminder windows the log tells of.
reminders_made() { grep -c CreatePoem "$prog/Restwatch.log"; }
tray_menu b
check "Take a Break Now shows the reminder at once" wait_for 5 kindrest_window poem
key_to poem Escape
check "Escape ends that reminder" wait_for 5 bash -c '. "$0"; ! kindrest_window poem' "$here/xsession.sh"
tray_menu p Return
sleep 15
check "no reminder at the interval while paused for 30 minutes" test "$(reminders_made)" -eq 1
check "the reminder after the pause" wait_for 30 sh -c "test \$(grep -c CreatePoem '$prog/Restwatch.log') -ge 2"
stop_kindrest TERM

echo "== interval 5, life time 2: the break history"
start_kindrest history 5 2
prog="$work/history"
check "the first reminder appears" wait_for 40 kindrest_window poem
key_to poem Escape
check "Escape ends it" wait_for 5 bash -c '. "$0"; ! kindrest_window poem' "$here/xsession.sh"
check "the second reminder appears" wait_for 40 kindrest_window poem
# A search that dies on the alert made anew finds no window either: gone
# means not found twice in a row.
poem_gone() { ! kindrest_window poem && sleep 0.3 && ! kindrest_window poem; }
eye_break_gone() { ! kindrest_window eyebreak && sleep 0.3 && ! kindrest_window eyebreak; }
check "and goes after its life time" wait_for 20 poem_gone
# history_csv: `kindrest history --csv` beside the running copy, at the real
# clock; two days, so a run over midnight is summed all the same.
history_csv() {
  (cd "$prog" && env -u DISPLAY ./kindrest history --days 2 --csv) >"$prog/history.csv" 2>"$prog/history.err"
}
# history_sums: reminders,completed,closed_early,postponed summed over the days.
history_sums() {
  history_csv || return 1
  awk -F, 'NR > 1 { r += $2; c += $3; e += $4; p += $5 } END { print r "," c "," e "," p }' "$prog/history.csv"
}
check "kindrest history runs beside Kindrest, without a display" history_csv
check "its header" test "$(head -n 1 "$prog/history.csv")" = \
  "date,reminders,completed,closed_early,postponed,natural_breaks,natural_break_minutes,paused_minutes,active_minutes,eye_breaks,eye_breaks_closed_early"
check "one row a day, today last" test "$(tail -n 1 "$prog/history.csv" | cut -d, -f1)" = "$(date +%F)"
history_says() { test "$(history_sums)" = "$1"; }
# The window goes from the screen a moment before its row is committed.
check "two reminders, one taken in full, one closed by Escape" wait_for 10 history_says 2,1,1,0
stop_kindrest TERM
check "History.sqlite in the data folder" test -f "$prog/History.sqlite"
check "and kindrest history reads the same once Kindrest has ended" history_says 2,1,1,0

echo "== eye breaks every 5 minutes for 120 seconds, none closed early today: at 10x"
# At 10x an eye break lasts 12 s, long enough to be looked at. The pointer
# moves every second, as a user's would: idle as long as an eye break would
# count as one taken, and the due one then waits for a lull (at most 30 s).
(while :; do xdotool mousemove_relative -- 1 0; sleep 1; xdotool mousemove_relative -- -1 0; sleep 1; done) &
jiggler=$!
SESSION_PIDS="$SESSION_PIDS $jiggler"
RULES='<EyeBreaks value="1" />
<EyeBreakEvery value="5" />
<EyeBreakSeconds value="120" />
<SkipBudget value="1" />
<SkipsADay value="0" />' SPEED=10 start_kindrest eyes 40 2
prog="$work/eyes"
kr() { "$prog/kindrest" "$@"; }
check "status tells the next eye break" wait_for 30 sh -c \
  "'$prog/kindrest' status | grep -Eqx 'Next reminder in [0-9]+ minutes; eye break in [1-5] minutes?'"
check "status --json has its minutes and no skips left" sh -c "'$prog/kindrest' status --json | grep -Eq \
  '\"minutesToNextEyeBreak\":[0-5],\"skipsLeftToday\":0\\}$'"
# The waybar module of contrib/ shows the next of either kind: the eye break.
waybar_exec=$(grep -v '^ *//' "$here/../../contrib/waybar-kindrest.jsonc" | sed '1s/^/{/; $s/$/}/' |
  jq -r '."custom/kindrest".exec' | sed "s|^kindrest |'$prog/kindrest' |")
waybar_line=$(timeout 5 sh -c "$waybar_exec" | head -n 1)
check "the waybar module's line names the eye break ($waybar_line)" sh -c \
  "echo '$waybar_line' | jq -e '.text | test(\"^eyes [0-5] min\$\")'"
check "an eye break shows" wait_for 60 found_window eyebreak
eye=$found
shown_at=$(date +%s)
shots=${KINDREST_E2E_SHOTS:-$work}
mkdir -p "$shots"
sleep 1
check "a picture of the eye break" import -window "$eye" "$shots/eye-break.png"
key_to eyebreak Escape
sleep 1
check "Escape does not end it with the day's budget spent" still_shown "$eye"
check "it ends by itself" wait_for 30 eye_break_gone
check "after its 120 s (12 s at 10x)" test $(($(date +%s) - shown_at)) -ge 10
check "the log tells it" grep -q "Eye break for 120 seconds" "$prog/Restwatch.log"
check "the history has it, taken in full" wait_for 10 sh -c "test \"\$(
  cd '$prog' && env -u DISPLAY ./kindrest history --days 2 --csv | awk -F, 'NR > 1 { e += \$10; c += \$11 } END { print e \",\" c }')\" = 1,0"
kr break-now
check "break-now shows the reminder" wait_for 10 found_window poem
poem=$found
key_to poem Escape
sleep 1
check "Escape leaves it before half its life with the budget spent" still_shown "$poem"
check "a picture of the reminder saying so" import -window "$poem" "$shots/reminder-budget-spent.png"
check "break-now --eye is refused while the reminder shows" sh -c "'$prog/kindrest' break-now --eye 2>/dev/null; test \$? -eq 4"
stop_kindrest TERM
kill "$jiggler"
wait "$jiggler" 2>/dev/null

echo "== interval 5: commands from scripts and panels"
start_kindrest commands 5 20
prog="$work/commands"
kr() { "$prog/kindrest" "$@"; }
# json_field KEY: that key of one status --json.
json_field() { kr status --json | sed -n "s/.*\"$1\":\([^,}]*\).*/\1/p"; }
check "status answers once the program runs" wait_for 30 kr status
check "status counts the minutes to the next reminder" sh -c \
  "'$prog/kindrest' status | grep -Eqx 'Next reminder in [1-5] minutes?'"
first=$(json_field minutesToNextReminder)
counted_down() { _m=$(json_field minutesToNextReminder); [ -n "$_m" ] && [ "$_m" -lt "$first" ] && [ "$_m" -ge 0 ]; }
check "the minutes count down at 60x speed" wait_for 10 counted_down
check "status --json has every key" sh -c "'$prog/kindrest' status --json | grep -Eqx \
  '\\{\"state\":\"(counting|holding)\",\"minutesToNextReminder\":-?[0-9]+,\"pausedUntil\":null,\"intervalMinutes\":5,\"lifeMinutes\":20,\"minutesToNextEyeBreak\":null,\"skipsLeftToday\":null\\}'"
check "commands need no display" env -u DISPLAY "$prog/kindrest" pause
check "pause: status says Paused" test "$(kr status)" = Paused
kr resume
check "resume: counting again" test "$(json_field state)" = '"counting"'
kr pause 30m
check "pause 30m: paused until a time" sh -c "'$prog/kindrest' status | grep -Eqx 'Paused until [0-9]{2}:[0-9]{2}'"
check "a bad duration is a usage error" sh -c "'$prog/kindrest' pause 30x; test \$? -eq 2"
"$prog/kindrest" status --watch --json >"$work/watch.log" 2>&1 &
watcher=$!
SESSION_PIDS="$SESSION_PIDS $watcher"
check "status --watch prints the state at once" wait_for 10 grep -q '"state":"paused"' "$work/watch.log"
kr break-now
check "break-now shows the reminder" wait_for 10 kindrest_window poem
check "status says the reminder shows" test "$(kr status)" = "Reminder showing"
check "status --watch follows to the reminder" wait_for 10 grep -q '"state":"reminder"' "$work/watch.log"
# At 60x a tick may come between the two commands.
check "postpone 3m ends the reminder" sh -c "'$prog/kindrest' postpone 3m && \
  '$prog/kindrest' status | grep -Eqx 'Next reminder in [1-3] minutes?'"
check "the reminder window goes" wait_for 10 bash -c '. "$0"; ! kindrest_window poem' "$here/xsession.sh"
kr meeting 30m
check "meeting 30m: in a meeting until a time" sh -c "'$prog/kindrest' status | grep -Eqx 'In a meeting until [0-9]{2}:[0-9]{2}'"
kr meeting end
check "meeting end: out of the meeting" test "$(json_field state)" != '"meeting"'
kr pause
check "postpone with no reminder is refused with 4" sh -c "'$prog/kindrest' postpone; test \$? -eq 4"
if command -v jq >/dev/null; then
  # The waybar module of contrib/, as waybar runs it.
  waybar_exec=$(grep -v '^ *//' "$here/../../contrib/waybar-kindrest.jsonc" | sed '1s/^/{/; $s/$/}/' |
    jq -r '."custom/kindrest".exec' | sed "s|^kindrest |'$prog/kindrest' |")
  waybar_line=$(timeout 5 sh -c "$waybar_exec" | head -n 1)
  check "the waybar module's line ($waybar_line)" sh -c "echo '$waybar_line' | jq -e '.class == \"paused\" and .text == \"paused\"'"
fi
# The i3blocks block of contrib/, under i3blocks itself: a change made
# elsewhere shows at once, not at its next poll. Its bar line is the last
# line i3blocks wrote.
i3b_conf="$here/../../contrib/i3blocks-kindrest.conf"
i3b_command=$(sed -n "/^command=/{s|^command=||; s|kindrest |'$prog/kindrest' |g; p}" "$i3b_conf")
{ sed '/^command=/d' "$i3b_conf"; printf 'command=%s\n' "$i3b_command"; } >"$work/i3blocks.conf"
timeout 120 i3blocks -c "$work/i3blocks.conf" </dev/null >"$work/i3blocks.out" 2>"$work/i3blocks.err" &
i3b=$!
SESSION_PIDS="$SESSION_PIDS $i3b"
i3blocks_shows() { tail -n 1 "$work/i3blocks.out" | grep -q "\"full_text\":\"$1"; }
check "the i3blocks block shows the pause" wait_for 10 i3blocks_shows Paused
kr resume
check "and the resume at once" wait_for 5 i3blocks_shows "Next reminder in"
kill "$i3b"
wait "$i3b" 2>/dev/null
# i3blocks 1.5 writes each click's button on a line to a block that keeps running.
(printf '3\n'; sleep 20) | timeout 20 sh -c "$i3b_command" >"$work/i3blocks-click.out" 2>&1 &
clicker=$!
SESSION_PIDS="$SESSION_PIDS $clicker"
check "a right-click on the i3blocks block pauses 30 minutes" \
  wait_for 10 grep -Eqx 'Paused until [0-9]{2}:[0-9]{2}' "$work/i3blocks-click.out"
kill "$clicker"
wait "$clicker" 2>/dev/null
kr quit
ends_with_zero "quit"
check "status --watch says it is not running" wait_for 10 grep -q '"state":"not-running"' "$work/watch.log"
kill "$watcher"
wait "$watcher" 2>/dev/null
check "status after quit: not running, 3" sh -c "'$prog/kindrest' status --json >'$work/nr.json'; test \$? -eq 3"
check "status --json after quit says not-running" grep -qx '{"state":"not-running"}' "$work/nr.json"

echo "== interval 5: a program recording the microphone holds the reminder"
# A sound server of the test's own, in the runtime folder the program reads.
(XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" exec pulseaudio -n --daemonize=no \
  --exit-idle-time=-1 --disallow-exit --log-level=error -L module-null-sink \
  -L "module-null-source source_name=mic" -L module-native-protocol-unix) >"$work/pulse.log" 2>&1 &
pulse=$!
SESSION_PIDS="$SESSION_PIDS $pulse"
pa() { XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" "$@"; }
check "the sound server answers" wait_for 20 pa pactl info
(XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" exec parecord --device=mic --raw /dev/null) &
recorder=$!
SESSION_PIDS="$SESSION_PIDS $recorder"
check "a program records the microphone" wait_for 10 sh -c \
  "test -n \"\$(XDG_RUNTIME_DIR='$work/runtime' HOME='$work/home' pactl list short source-outputs)\""
# At 10x: the question's one-second bound runs on the sped-up clock too, and
# at 60x it would leave a loaded machine 17 ms to reach the sound server.
SPEED=10 start_kindrest microphone 5 2
sleep 36
check "no reminder while it records" sh -c "! grep -q CreatePoem '$prog/Restwatch.log'"
check "the log tells the hold" grep -q "Hold starts: microphone in use" "$prog/Restwatch.log"
kill "$recorder"
wait "$recorder" 2>/dev/null
check "the reminder comes once it stops" wait_for 30 kindrest_window poem
check "the log tells its end" grep -q "Hold ends: microphone in use" "$prog/Restwatch.log"
stop_kindrest TERM
kill "$pulse"
wait "$pulse" 2>/dev/null

echo "== interval 5: a meeting from the tray holds the reminder"
start_kindrest meeting 5 20
check "tray icon in the tray" wait_for 20 bash -c '. "$0"; test -n "$(tray_icon_window)"' "$here/xsession.sh"
tray_menu m Up Return # In a Meeting, Until I End It
check "the meeting begins" wait_for 5 grep -q "Hold starts: in a meeting" "$prog/Restwatch.log"
sleep 9
check "no reminder in the meeting" sh -c "! grep -q CreatePoem '$prog/Restwatch.log'"
tray_menu e # End Meeting
check "the meeting ends" wait_for 5 grep -q "Hold ends: in a meeting" "$prog/Restwatch.log"
check "the reminder comes after it" wait_for 10 kindrest_window poem
stop_kindrest TERM

echo "== start-up registration off: a second start leaves it off"
entry="$work/config/autostart/Kindrest.desktop"
AUTOSTART=0 start_kindrest startupoff 5 20
prog="$work/startupoff"
check "tray icon in the tray" wait_for 20 bash -c '. "$0"; test -n "$(tray_icon_window)"' "$here/xsession.sh"
check "the settings take the start-up entry away" wait_for 10 test ! -e "$entry"
check "a second start ends at once with 0" second_start
check "and leaves the entry away" test ! -e "$entry"
stop_kindrest TERM

echo "== a session bus that does not answer"
# A bus of its own, stopped: it takes connections and answers none.
stalled=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || fail "no second bus"
stalled_address=$(echo "$stalled" | sed -n 1p)
stalled_pid=$(echo "$stalled" | sed -n 2p)
SESSION_PIDS="$SESSION_PIDS $stalled_pid"
kill -STOP "$stalled_pid"
BUS="$stalled_address" start_kindrest stalled 5 20
prog="$work/stalled"
check "tray icon in the tray all the same" wait_for 30 bash -c '. "$0"; test -n "$(tray_icon_window)"' "$here/xsession.sh"
check "the log says once that the bus does not answer" wait_for 10 sh -c \
  "test \$(grep -c 'The session bus did not answer' '$prog/Restwatch.log') -eq 1"
# name_on_stalled_bus: the program's name has an owner on that bus.
name_on_stalled_bus() {
  DBUS_SESSION_BUS_ADDRESS="$stalled_address" dbus-send --session --print-reply \
    --dest=org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner \
    string:org.kindrest.Kindrest | grep -q 'boolean true'
}
kill -CONT "$stalled_pid"
check "once the bus answers, the program has its name there" wait_for 20 name_on_stalled_bus
stop_kindrest TERM
kill "$stalled_pid"

rm -rf "$work"
echo "end-to-end: all checks passed"
