#!/bin/bash
# End-to-end test of the Windows program under Wine, on the same virtual
# desktop as the Linux one (Xvfb, openbox, trayer, which Wine draws on):
# the installer run silently, the installed program started as the Start
# menu starts it, read and driven the way a user would, and the uninstaller.
# Usage: windows.sh SETUP_EXE RUNS_DIR [SCREENSHOT_DIR]
# (SCREENSHOT_DIR, when given, gets windows-reminder.png: make demo)
set -u
setup=$1
runs=$2
shots=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xsession.sh"

mkdir -p "$runs"
runs=$(cd "$runs" && pwd)
work=$(mktemp -d "$runs/windows-e2e.XXXXXX")
pid=""
test_name=WINDOWS-E2E

WINEPREFIX="$work/prefix"
WINEDEBUG=-all
# No Mono or Gecko installer dialogs: Kindrest needs neither.
WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kindrest'

end_wine() {
  wineserver -k 2>/dev/null
  wineserver -w 2>/dev/null
  stop_session
}
faketime_lib=$(faketime_library)
[ -n "$faketime_lib" ] || fail "libfaketime is not installed"
start_session "$work/x" || fail "the virtual desktop did not start"
trap end_wine EXIT
# A new prefix takes seconds to set up: waited for, not slept.
check "a Wine prefix of the test's own" sh -c 'wineboot -i && wineserver -w && test -f "$WINEPREFIX/user.reg"'
user=$(wine cmd /c 'echo %USERNAME%' 2>/dev/null | tr -d '\r')
programs="$WINEPREFIX/drive_c/users/$user/AppData/Local/Programs"
inst="$programs/Kindrest"
inst_windows="C:\\users\\$user\\AppData\\Local\\Programs\\Kindrest"

# Every line of FILE ends with CR LF.
crlf_lines() { [ -s "$1" ] && ! grep -qv $'\r$' "$1"; }
# The windows of the running program, as Wine names them on X: the process's
# name as class, the window's title as name. "id width height" per line.
wine_windows() {
  xwininfo -root -tree | grep -F "\"$1\": (\"kindrest.exe\" \"kindrest.exe\")" |
    sed -E 's/^ *(0x[0-9a-f]+) .*\) +([0-9]+)x([0-9]+)[+-].*/\1 \2 \3/'
}
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
# The first viewable window of that title whose width lies in [MIN, MAX].
window_of() {
  while read -r _id _w _h; do
    [ "$_w" -ge "$2" ] && [ "$_w" -le "$3" ] && viewable "$_id" && { echo "$_id"; return 0; }
  done <<<"$(wine_windows "$1")"
  return 1
}
poem_window() { window_of Kindrest 600 2000; }
main_window() { window_of "Kindrest for YOU" 300 2000; }
# Wine's tray icon, embedded in trayer's panel: Wine's own shell
# (explorer.exe) holds the icons of every program there.
x_tray_icon() {
  xwininfo -root -tree | awk '
    /\("panel" "trayer"\)/ {inpanel=1; next}
    inpanel && /\("explorer.exe" "explorer.exe"\)/ {print $1; exit}'
}
in_x_tray() { test -n "$(x_tray_icon)"; }
# Wine 8 draws an icon docked in an X tray only now and then, and one it left
# blank takes no clicks (a plain Qt tray program shows the same), so the steps
# that click the icon run where no X tray is: there Wine's shell keeps the
# icons in a tray window of its own, drawn and clicked every time.
wine_tray() {
  xwininfo -root -tree | awk '/"Wine System Tray": \("explorer.exe" "explorer.exe"\)/ {print $1; exit}'
}
# Its first icon, where the program's is when it runs alone: x y.
wine_tray_icon_at() {
  _tray=$(wine_tray)
  [ -n "$_tray" ] && viewable "$_tray" || return 1
  read -r _x _y _w _h <<<"$(window_geometry "$_tray")"
  echo $((_x + 12)) $((_y + _h / 2))
}
wine_tray_shown() { wine_tray_icon_at >/dev/null; }
wine_tray_gone() { ! wine_tray_shown; }
no_poem_window() { ! poem_window; }
ended() { ! kill -0 "$pid" 2>/dev/null; }
# The ids of the program's windows on screen; a menu is a new one (told by
# id, not counted: an alert going meanwhile would leave the number as it was).
kindrest_shown() { xdotool search --onlyvisible --classname 'kindrest\.exe' 2>/dev/null | tr '\n' ' '; }
new_window_since() {
  for _id in $(kindrest_shown); do
    case " $1 " in *" $_id "*) ;; *) return 0 ;; esac
  done
  return 1
}
# The program as the Start menu entry starts it: in its own folder, where
# its log then goes; at SPEED times the real clock where given. Its
# timers are Wine's server's, so that server starts anew with it, on the
# same clock.
start_installed() {
  wineserver -k 2>/dev/null
  wineserver -w
  if [ -n "${SPEED:-}" ]; then
    (cd "$inst" && LD_PRELOAD="$faketime_lib" FAKETIME="+0 x$SPEED" \
      exec wine ./Kindrest.exe) >"$work/kindrest-$1.log" 2>&1 &
  else
    (cd "$inst" && exec wine ./Kindrest.exe) >"$work/kindrest-$1.log" 2>&1 &
  fi
  pid=$!
}
# Ends the program (and Wine) from outside, where no exit is under test. Its
# lock stays, as after a crash; Wine counts process ids afresh each time its
# server starts, and the id in the lock then names one of Wine's own
# processes, whose name cannot be read, so the lock would look held: it goes
# with the process, as it would on Windows, whose ids do not come round
# while it runs.
kill_wine() {
  wineserver -k 2>/dev/null
  wait "$pid" 2>/dev/null
  pid=""
  rm -f "$inst/kindrest.lock"
}
no_run_value() { ! wine reg query "$run_key" /v Kindrest >/dev/null 2>&1; }

echo "== the installer, silently"
check "the installer ends with 0" wine "$setup" /S
check "Kindrest.exe in the user's programs folder" test -f "$inst/Kindrest.exe"
check "the uninstaller beside it" test -f "$inst/Uninstall.exe"
check "Qt's own catalogues come along" test -f "$inst/translations/qtbase_de.qm"
check "a Start menu entry" test -f \
  "$WINEPREFIX/drive_c/users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Kindrest.lnk"
check "an entry in the list of installed programs" sh -c \
  "wine reg query '$uninstall_key' /v UninstallString | grep -qF 'Uninstall.exe'"

echo "== the first start"
start_installed first
check "HealthSetting.xml written beside the executable" wait_for 60 test -f "$inst/HealthSetting.xml"
check "with CR LF line ends" crlf_lines "$inst/HealthSetting.xml"
check "BreakRules.xml beside it, CR LF" wait_for 10 crlf_lines "$inst/BreakRules.xml"
check "the log in the current folder, CR LF" wait_for 10 crlf_lines "$inst/Restwatch.log"
check "the log's first line" grep -q \
  "Default Config File not found, generate New Config File HealthSetting.xml" "$inst/Restwatch.log"
check "the tray icon in the X tray" wait_for 30 in_x_tray
check "the Run value holds the quoted full path" sh -c \
  "wine reg query '$run_key' /v Kindrest | tr -d '\r' | grep -qF 'Kindrest    REG_SZ    \"$inst_windows\\Kindrest.exe\"'"
kill_wine

# At 10 times the clock: 30 s to the reminder, and as long again to the next
# one after Escape.
echo "== a reminder at its interval (5 minutes at 10 times the clock)"
sed -i 's|<ReminderInterval value="[0-9]*" />|<ReminderInterval value="5" />|;
        s|<ReminderWindowLife value="[0-9]*" />|<ReminderWindowLife value="20" />|' "$inst/HealthSetting.xml"
# Nobody types on this desktop, and Windows' idle time runs on the sped-up
# clock too: without input, a natural break would come before the reminder.
set_natural_break() { sed -i "s|<NaturalBreak value=\"[0-9]*\" />|<NaturalBreak value=\"$1\" />|" "$inst/BreakRules.xml"; }
set_natural_break 0
SPEED=10 start_installed reminder
check "the poem window appears" wait_for 90 poem_window
poem=$(poem_window)
check "default_poem.xml written beside the executable, CR LF" crlf_lines "$inst/default_poem.xml"
check "the log says where it stands" grep -q "CreatePoem Windows at:" "$inst/Restwatch.log"
read -r px py pw ph <<<"$(window_geometry "$poem")"
check "850 px wide, in the middle of the screen" test "$pw" -eq 850 -a $((px * 2 + pw)) -eq 1280
# What a user sees, once the alert beside it has slid in.
sleep 2
import -window root "$work/windows-reminder.png"
[ -n "$shots" ] && mkdir -p "$shots" && cp "$work/windows-reminder.png" "$shots/"
xdotool windowactivate --sync "$poem" key Escape 2>/dev/null
check "Escape closes it at once" wait_for 10 no_poem_window
kill_wine

echo "== a natural break from Windows' idle time (1 minute away, at 10 times the clock)"
set_natural_break 1
SPEED=10 start_installed idle
natural_breaks() { sqlite3 "$inst/History.sqlite" "SELECT count(*) FROM events WHERE kind = 'natural_break'" 2>/dev/null; }
has_natural_break() { [ "$(natural_breaks)" -gt 0 ] 2>/dev/null; }
check "a minute without input is a natural break in the history" wait_for 60 has_natural_break
check "the log never says the idle time is unknown" sh -c "! grep -q 'No idle time' '$inst/Restwatch.log'"
check "and no reminder comes while nobody is there" no_poem_window
kill_wine
set_natural_break 5

echo "== a reminder waits while another program uses the microphone (at 10 times the clock)"
# As Windows' capability access store tells a program that records now: a
# start of its last use and no stop yet.
talk_key='HKCU\Software\Microsoft\Windows\CurrentVersion\CapabilityAccessManager\ConsentStore\microphone\NonPackaged\C:#Program Files#Talk#talk.exe'
set_talk() { wine reg add "$talk_key" /v "$1" /t REG_QWORD /d "$2" /f >/dev/null 2>&1; }
talk_records() { set_talk LastUsedTimeStart 133500000000000000 && set_talk LastUsedTimeStop 0; }
# Before the start: a reg.exe first would start Wine's server off the sped-up
# clock, and the program's timers would run on that one.
check "a program records from the microphone" talk_records
set_natural_break 0
SPEED=10 start_installed microphone
check "the reminder due holds for it" wait_for 90 grep -q "Hold starts: microphone in use" \
  "$inst/Restwatch.log"
check "and no poem window comes meanwhile" no_poem_window
check "the program stops recording" set_talk LastUsedTimeStop 133500000600000000
check "the hold ends" wait_for 30 grep -q "Hold ends: microphone in use" "$inst/Restwatch.log"
check "and the reminder comes" wait_for 30 poem_window
check "the log asks for no helper and knows the microphone" sh -c \
  "! grep -q -e 'kindrest-ask' -e 'whether the microphone' '$inst/Restwatch.log'"
wine reg delete "$talk_key" /f >/dev/null 2>&1
kill_wine
set_natural_break 5

echo "== the settings page and the tray menu, in Wine's own tray"
kill "${SESSION_PIDS##* }" # trayer, started last
start_installed tray
check "the icon in Wine's tray window" wait_for 60 wine_tray_shown
read -r tx ty <<<"$(wine_tray_icon_at)"
xdotool mousemove "$tx" "$ty" click --repeat 2 --delay 120 1
check "a double-click on the tray icon shows the main window" wait_for 20 main_window
main=$(main_window)
# The page opens with its first control, the start-up box, in the focus; its
# tab order leads on through the interval to Save.
xdotool windowactivate --sync "$main" key --delay 150 space Tab Tab space 2>/dev/null
check "Save writes the box cleared" wait_for 10 grep -q '<AutoStartup value="0" />' "$inst/HealthSetting.xml"
check "and the Run value is gone" wait_for 10 no_run_value
check "the settings file keeps its CR LF" crlf_lines "$inst/HealthSetting.xml"
shown=$(kindrest_shown)
xdotool mousemove "$tx" "$ty" click 3
check "a right-click opens the tray menu" wait_for 10 new_window_since "$shown"
xdotool key x
check "E&xit ends the program" wait_for 30 ended
wait "$pid"
rc=$?
pid=""
check "with code 0 (was $rc)" test "$rc" -eq 0
check "and takes its icon out of the tray" wait_for 20 wine_tray_gone
start_installed cleared
check "a start with the box cleared" wait_for 60 grep -q "Load Config HealthSetting.xml Successfully" \
  "$inst/Restwatch.log"
check "writes no Run value" no_run_value
kill_wine

echo "== the command line over the control pipe, and a second start"
start_installed commands
check "the icon in Wine's tray window" wait_for 60 wine_tray_shown
# A command of the installed program, its outputs into files as a script
# would take them; its exit code is the function's.
command_out="$work/command.out"
kindrest_command() {
  (cd "$inst" && exec wine ./Kindrest.exe "$@") >"$command_out" 2>"$work/command.err"
}
# The JSON line of `status --json`: its state, and the keys of a running copy.
json_state() {
  python3 - "$command_out" "$1" <<'PY'
import json, sys
status = json.loads(open(sys.argv[1]).readline())
keys = {"state", "minutesToNextReminder", "pausedUntil", "intervalMinutes", "lifeMinutes",
        "minutesToNextEyeBreak", "skipsLeftToday"}
if sys.argv[2] == "not-running":
    keys = {"state"}
# Eye breaks and the skip budget are off by default: their keys say so.
off = all(status.get(k, None) is None for k in ("minutesToNextEyeBreak", "skipsLeftToday"))
sys.exit(0 if status.get("state") == sys.argv[2] and keys == status.keys() and off else 1)
PY
}
status_is() { kindrest_command status --json && json_state "$1"; }
# How coloured the tray's icon is: the mean saturation of Wine's tray window.
tray_saturation() {
  import -window "$(wine_tray)" "$work/tray-$1.png" &&
    convert "$work/tray-$1.png" -colorspace HSL -channel G -separate -format '%[fx:mean]' info:
}
check "status --json answers once the pipe is there, with its keys" wait_for 60 status_is counting
coloured=$(tray_saturation counting)
# A watch beside it, as a panel keeps one: a line at each change.
(cd "$inst" && exec wine ./Kindrest.exe status --watch --json) >"$work/watch.out" 2>"$work/watch.err" &
watch=$!
watch_saw() {
  python3 - "$work/watch.out" "$1" <<'PY'
import json, sys
states = [json.loads(line)["state"] for line in open(sys.argv[1]) if line.strip()]
seen = [s for i, s in enumerate(states) if i == 0 or states[i - 1] != s]
sys.exit(0 if sys.argv[2] in ",".join(seen) else 1)
PY
}
check "the watch tells the state" wait_for 30 watch_saw counting
check "pause 30m ends with 0" kindrest_command pause 30m
check "status --json says paused" status_is paused
paused_until=$(python3 -c 'import json,sys; print(json.loads(open(sys.argv[1]).readline())["pausedUntil"])' "$command_out")
now=$(date +%s)
check "until half an hour from now" test "$paused_until" -ge $((now + 1790)) -a "$paused_until" -le $((now + 1810))
check "status says it in words" sh -c "cd '$inst' && wine ./Kindrest.exe status | grep -q 'Paused until'"
# A < B, of two decimal fractions.
less() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }
greyed() { less "$(tray_saturation paused)" "$(awk -v c="$coloured" 'BEGIN { print c / 2 }')"; }
check "the tray icon is greyed (saturation $coloured before)" wait_for 10 greyed
[ -n "$shots" ] && mkdir -p "$shots" && cp "$work/tray-counting.png" "$shots/windows-tray.png" &&
  cp "$work/tray-paused.png" "$shots/windows-tray-paused.png"
check "resume ends with 0" kindrest_command resume
check "status --json says counting again" status_is counting
coloured_again() { less "$(awk -v c="$coloured" 'BEGIN { print c * 0.9 }')" "$(tray_saturation resumed)"; }
check "and the icon has its colours back" wait_for 10 coloured_again
check "the watch told the pause and the resume" wait_for 10 watch_saw counting,paused,counting
kill "$watch"
wait "$watch" 2>/dev/null
check "postpone with no reminder is refused with 4" sh -c "cd '$inst'; wine ./Kindrest.exe postpone 5 2>'$work/postpone.err'; test \$? -eq 4"
check "and says why" grep -q "No reminder is showing" "$work/postpone.err"
no_main_window() { ! main_window; }
check "no main window yet" no_main_window
(cd "$inst" && exec wine ./Kindrest.exe) >"$work/kindrest-second.log" 2>&1 &
second=$!
second_ended() { ! kill -0 "$second" 2>/dev/null; }
check "a second start ends" wait_for 30 second_ended
wait "$second"
check "with code 0" test $? -eq 0
check "and the running copy shows its main window" wait_for 20 main_window
check "quit ends with 0" kindrest_command quit
check "the program ends" wait_for 30 ended
wait "$pid"
rc=$?
pid=""
check "with code 0 (was $rc)" test "$rc" -eq 0
kindrest_command status --json
rc=$?
check "status then says not running, with 3 (was $rc)" test "$rc" -eq 3
check "in its JSON too" json_state not-running
wineserver -k 2>/dev/null
wineserver -w

echo "== the uninstaller, silently"
# It copies itself away and runs from there: it is done when Wine is.
check "the uninstaller runs" sh -c "wine '$inst/Uninstall.exe' /S && wineserver -w"
check "the program goes" test ! -e "$inst/Kindrest.exe"
check "and the uninstaller itself" test ! -e "$inst/Uninstall.exe"
check "its Start menu entry goes" test ! -e \
  "$WINEPREFIX/drive_c/users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Kindrest.lnk"
check "its entry in the list of installed programs goes" sh -c "! wine reg query '$uninstall_key'"
check "the settings stay" test -f "$inst/HealthSetting.xml"
check "the poems stay" test -f "$inst/default_poem.xml"
check "the break history stays" test -f "$inst/History.sqlite"

end_wine
trap - EXIT
rm -rf "$work"
echo "windows end-to-end: all checks passed"
