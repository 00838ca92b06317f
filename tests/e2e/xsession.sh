# Sourced by the end-to-end test, `make demo` and `make run` without a
# graphical session: a virtual X display with openbox as window manager and
# trayer as tray host, and helpers to find Kindrest's windows on it.
# Call start_session DIR [WIDTHxHEIGHT]; stop_session runs on exit.

SESSION_PIDS=""

# wait_for SECONDS COMMAND...: retries COMMAND until it succeeds or time is up.
wait_for() {
  _limit=$1
  shift
  _end=$(( $(date +%s) + _limit ))
  while ! "$@" >/dev/null 2>&1; do
    [ "$(date +%s)" -ge "$_end" ] && return 1
    sleep 0.1
  done
  return 0
}

start_session() {
  _dir=$1
  _size=${2:-1280x800}
  mkdir -p "$_dir"
  trap stop_session EXIT
  # XSESSION_DISPLAY=1: the session on the X server of $DISPLAY, one with
  # several monitors (tests/xorg-monitors.sh), instead of an Xvfb of its own.
  if [ -z "${XSESSION_DISPLAY:-}" ]; then
    # -displayfd picks a free display number and tells it.
    rm -f "$_dir/display"
    # -noreset: a server that resets when a probe disconnects drops the next client.
    Xvfb -displayfd 9 -screen 0 "${_size}x24" -nolisten tcp -noreset 9>"$_dir/display" \
      >"$_dir/xvfb.log" 2>&1 &
    SESSION_PIDS="$!"
    wait_for 20 test -s "$_dir/display" || { echo "Xvfb did not start" >&2; return 1; }
    DISPLAY=":$(cat "$_dir/display")"
    export DISPLAY
  fi
  wait_for 20 xprop -root || { echo "the X server does not answer on $DISPLAY" >&2; return 1; }
  openbox >"$_dir/openbox.log" 2>&1 &
  SESSION_PIDS="$SESSION_PIDS $!"
  wait_for 20 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
    { echo "openbox did not start: $(cat "$_dir/openbox.log")" >&2; return 1; }
  # openbox announces itself a moment before it manages new windows; a panel
  # mapped in that moment stays unmanaged and reserves nothing: start it again.
  _tries=0
  while :; do
    trayer --edge bottom --align right --widthtype request --height 24 --SetDockType true \
      --SetPartialStrut true --transparent false --tint 0x303030 >"$_dir/trayer.log" 2>&1 &
    _trayer=$!
    if wait_for 5 tray_host_ready && wait_for 5 panel_reserved; then
      SESSION_PIDS="$SESSION_PIDS $_trayer"
      return 0
    fi
    kill "$_trayer" 2>/dev/null
    wait "$_trayer" 2>/dev/null
    _tries=$((_tries + 1))
    if [ "$_tries" -ge 5 ]; then
      echo "the tray host did not settle: $(xprop -root _NET_WORKAREA)" >&2
      return 1
    fi
  done
}

panel_reserved() {
  _screen=$(xwininfo -root | awk '/Height:/ {print $2}')
  read -r _l _t _r _b <<<"$(work_area)"
  [ -n "$_b" ] && [ "$_b" -gt 0 ] && [ "$_b" -lt "$_screen" ]
}

stop_session() {
  for _pid in $SESSION_PIDS; do
    kill "$_pid" 2>/dev/null
    # A process stopped on purpose takes the signal once it goes on.
    kill -CONT "$_pid" 2>/dev/null
  done
  for _pid in $SESSION_PIDS; do
    wait "$_pid" 2>/dev/null
  done
  SESSION_PIDS=""
}

tray_host_ready() {
  xwininfo -root -tree | grep -q '("panel" "trayer")'
}

# The window of Kindrest with that role (main, poem or alert) that is viewable.
kindrest_window() {
  for _w in $(xdotool search --classname kindrest 2>/dev/null); do
    if xprop -id "$_w" WM_WINDOW_ROLE 2>/dev/null | grep -q "\"$1\"" &&
      xwininfo -id "$_w" 2>/dev/null | grep -q 'IsViewable'; then
      echo "$_w"
      return 0
    fi
  done
  return 1
}

# x y width height of a window's outer corner on screen.
window_geometry() {
  xwininfo -id "$1" | awk '
    /Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# The tray icon embedded in trayer: its window id, or nothing.
tray_icon_window() {
  xwininfo -root -tree | awk '
    /\("panel" "trayer"\)/ {inpanel=1; next}
    inpanel && /"kindrest"/ {print $1; exit}'
}

# For the tests that drive a session: fail MESSAGE stops the test, ending the
# program in $pid and keeping $work (with a screenshot) for a look; check WHAT COMMAND... fails
# unless the command succeeds. $test_name names the test.
fail() {
  echo "$test_name FAILED: $*" >&2
  [ -n "${DISPLAY:-}" ] && import -window root "$work/failure.png" 2>/dev/null
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  echo "kept $work for inspection" >&2
  exit 1
}
check() {
  _what=$1
  shift
  "$@" >/dev/null 2>&1 || fail "$_what"
  echo "ok: $_what"
}

# key_to ROLE KEY: activates Kindrest's window of that role and sends it the
# key; tries again when a window search meets a window that is just going (a
# closing menu).
key_to() {
  for _try in 1 2 3 4 5; do
    _w=$(kindrest_window "$1") && xdotool windowactivate --sync "$_w" key "$2" 2>/dev/null && return 0
    sleep 0.3
  done
  return 1
}

# kindrest_windows_shown: the ids of the program's windows on screen (the
# tray icon, each open menu, alerts, the reminder).
kindrest_windows_shown() {
  xdotool search --onlyvisible --classname kindrest 2>/dev/null | sort | tr '\n' ' '
}
# windows_new_since IDS: the windows on screen now that were not among IDS.
windows_new_since() {
  for _id in $(kindrest_windows_shown); do
    case " $1 " in *" $_id "*) ;; *) printf '%s ' "$_id" ;; esac
  done
}
some_window_new_since() { [ -n "$(windows_new_since "$1")" ]; }
# menus_changed MENUS SHOWN: one of the open menus MENUS has gone, or a window
# not among SHOWN has come (a submenu, or what the chosen entry opens).
menus_changed() {
  _now=" $(kindrest_windows_shown) "
  for _id in $1; do
    case "$_now" in *" $_id "*) ;; *) return 0 ;; esac
  done
  some_window_new_since "$2"
}

# tray_menu KEYS...: opens the tray menu and types into it, to the tray icon's
# window, which hands the keys to the open menu. A key typed before its menu
# is on screen can be lost, so the menu is waited for, and after a letter (which
# opens a submenu or ends the menu) so is that. The menus are told by their
# ids, not by a count of windows: an alert that closes meanwhile is no menu,
# and a menu that ends as a reminder comes leaves the count as it was.
tray_menu() {
  _icon=$(tray_icon_window)
  read -r _x _y _w _h <<<"$(window_geometry "$_icon")"
  _before=$(kindrest_windows_shown)
  xdotool mousemove $((_x + _w / 2)) $((_y + _h / 2)) click 3 || return 1
  wait_for 5 some_window_new_since "$_before" || return 1
  # A menu just mapped takes the keyboard a moment later.
  sleep 0.3
  for _key in "$@"; do
    _menus=$(windows_new_since "$_before")
    _shown=$(kindrest_windows_shown)
    xdotool key --window "$_icon" "$_key" 2>/dev/null # E&xit takes the window away
    case "$_key" in
      ?) wait_for 5 menus_changed "$_menus" "$_shown" && sleep 0.3 ;;
    esac
  done
  return 0
}

# left top right bottom of the work area.
work_area() {
  xprop -root _NET_WORKAREA | grep '=' | sed 's/.*= //; s/,//g' |
    awk '{print $1, $2, $1 + $3, $2 + $4}'
}

# The libfaketime library, to preload directly: the faketime command would
# stand between a script and the program and catch the signals meant for it.
faketime_library() {
  dpkg -L libfaketime 2>/dev/null | grep '/libfaketime\.so\.1$' | head -n 1
}

# write_settings FILE INTERVAL LIFE [BACKGROUND_XML]: a settings file with the
# default poem, start-up registration off unless AUTOSTART=1.
write_settings() {
  cat >"$1" <<XML
<?xml version="1.0" ?>
<HealthSetting>
    <AutoStartup value="${AUTOSTART:-0}" />
    <ReminderInterval value="$2" />
    <ReminderWindowLife value="$3" />
    <ReminderMode>
        <File>default_poem.xml</File>
    </ReminderMode>
    <Background>${4:-}</Background>
</HealthSetting>
XML
}
