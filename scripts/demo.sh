#!/bin/bash
# Screenshots of Kindrest at work on a virtual desktop: the tray with the
# start-up alert, each page of the main window, the about dialog, the tray
# menu with its meeting entries, and the reminder window over white and over
# a photo, and a poem in Japanese. LANGUAGE=de (ja, en_XA, ...) takes them in
# another language; DEMO_ABOUT_KEY and DEMO_MEETING_KEY (xdotool key names)
# are then the tray menu's accelerators for About and In a Meeting.
# Usage: demo.sh KINDREST_EXECUTABLE OUT_DIR
set -u
exe=$1
out=$2
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/tests/e2e/xsession.sh"

mkdir -p "$out"
out=$(cd "$out" && pwd)
faketime_lib=$(faketime_library)
pid=""
die() {
  echo "demo: $*" >&2
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  exit 1
}

# A history of the last ten days in FOLDER/History.sqlite, as Kindrest keeps it.
write_history() { # FOLDER
  python3 - "$1/History.sqlite" <<'PY'
import datetime, random, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
CREATE TABLE events (id INTEGER PRIMARY KEY, at INTEGER NOT NULL, day TEXT NOT NULL,
  kind TEXT NOT NULL, seconds INTEGER NOT NULL DEFAULT 0, continued INTEGER NOT NULL DEFAULT 0,
  reason TEXT);
CREATE INDEX events_day ON events (day);
CREATE INDEX events_at ON events (at);
PRAGMA user_version = 1;
""")
random.seed(7)
today = datetime.date.today()
for back in range(1, 11):
    day = today - datetime.timedelta(days=back)
    if day.weekday() == 6:
        continue  # Sunday off
    at = datetime.datetime.combine(day, datetime.time(9, 0))
    rows = [("completed", 180)] * random.randint(2, 7) + [("closed_early", 20)] * random.randint(0, 3) \
        + [("postponed", 60)] * random.randint(0, 2) + [("natural_break", 60 * random.randint(5, 25))] * random.randint(1, 4) \
        + [("active", 60 * 40)] * 8
    for i, (kind, seconds) in enumerate(rows):
        t = at + datetime.timedelta(minutes=20 * i)
        db.execute("INSERT INTO events (at, day, kind, seconds) VALUES (?, ?, ?, ?)",
                   (int(t.timestamp()), day.isoformat(), kind, seconds))
db.commit()
PY
}

# run_kindrest NAME SPEEDUP INTERVAL LIFE [BACKGROUND XML]
run_kindrest() {
  prog="$out/work/$1"
  rm -rf "$prog" && mkdir -p "$prog"
  mkdir -p -m 700 "$out/work/runtime"
  cp "$exe" "$prog/kindrest"
  cp "$(dirname "$exe")/kindrest-ask" "$prog/kindrest-ask"
  write_settings "$prog/HealthSetting.xml" "$3" "$4" "${5:-}"
  write_history "$prog"
  # A poem of the user's own in the place of the default one.
  if [ -n "${DEMO_POEM:-}" ]; then
    printf '%s' "$DEMO_POEM" >"$prog/default_poem.xml"
  fi
  for poem in autumn spring; do
    printf '<?xml version="1.0" ?>\n<poem>\n    <line angle="90">An %s poem</line>\n</poem>\n' \
      "$poem" >"$prog/$poem.xml"
  done
  if [ "$2" = dark ]; then
    # A dark theme through qt6ct's darker colours.
    mkdir -p "$out/work/config/qt6ct"
    printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\nstyle=Fusion\n' \
      >"$out/work/config/qt6ct/qt6ct.conf"
    (cd "$prog" && XDG_CONFIG_HOME="$out/work/config" XDG_RUNTIME_DIR="$out/work/runtime" \
      QT_QPA_PLATFORMTHEME=qt6ct exec ./kindrest) >"$prog/out.log" 2>&1 &
  elif [ "$2" = fast ]; then
    (cd "$prog" && XDG_CONFIG_HOME="$out/work/config" XDG_RUNTIME_DIR="$out/work/runtime" LD_PRELOAD="$faketime_lib" \
      FAKETIME="+0 x60" exec ./kindrest) >"$prog/out.log" 2>&1 &
  else
    (cd "$prog" && XDG_CONFIG_HOME="$out/work/config" XDG_RUNTIME_DIR="$out/work/runtime" exec ./kindrest) >"$prog/out.log" 2>&1 &
  fi
  pid=$!
}

stop_kindrest() {
  kill "$pid"
  wait "$pid"
  pid=""
}

# open_main_window: a double-click on the tray icon; the window in $main.
open_main_window() {
  icon=$(tray_icon_window)
  read -r ix iy iw ih <<<"$(window_geometry "$icon")"
  xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) click --repeat 2 --delay 120 1
  wait_for 10 kindrest_window main || die "no main window"
  main=$(kindrest_window main)
  sleep 0.5
}

shoot_window() { # ROLE FILE
  _w=$(kindrest_window "$1") || die "no $1 window"
  import -frame -window "$_w" "$out/$2"
}

start_session "$out/work/x" || die "the virtual desktop did not start"

echo "demo: tray, alert, pages, about"
run_kindrest pages normal 40 3
wait_for 20 kindrest_window alert || die "no start-up alert"
sleep 1
read -r left top right bottom <<<"$(work_area)"
import -window root -crop 560x200+$((right - 560))+$((bottom - 176)) "$out/tray-alert.png"

open_main_window
shoot_window main main-settings.png
xdotool mousemove --window "$main" 56 120 click 1
sleep 0.5
shoot_window main poem-editor.png
xdotool mousemove --window "$main" 56 180 click 1
sleep 0.5
shoot_window main break-rules.png
xdotool mousemove --window "$main" 56 240 click 1
sleep 0.5
shoot_window main about-page.png
xdotool mousemove --window "$main" 56 300 click 1
sleep 0.5
shoot_window main statistics.png
main_click_previous_week() {
  # The page's "< Previous Week" button, at its top left.
  xdotool mousemove --window "$main" 190 40 click 1
  sleep 0.5
}
main_click_previous_week
shoot_window main statistics-last-week.png
main_click_previous_week
main_click_previous_week
shoot_window main statistics-empty-week.png

xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) click 3
sleep 0.8
xdotool key "${DEMO_ABOUT_KEY:-a}"
wait_for 10 kindrest_window about || die "no about dialog"
sleep 0.5
shoot_window about about-dialog.png
xdotool key Return

echo "demo: tray menu, a meeting"
xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) click 3
sleep 0.8
xdotool key "${DEMO_MEETING_KEY:-m}"
sleep 0.6
import -window root -gravity SouthEast -crop 560x200+0+0 +repage "$out/tray-meeting-menu.png"
xdotool key Up Return # "Until I End It", the last entry
sleep 0.5
xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) click 3
sleep 0.8
import -window root -gravity SouthEast -crop 560x200+0+0 +repage "$out/tray-menu-in-meeting.png"
xdotool key Escape
stop_kindrest

echo "demo: the Statistics page in a dark theme"
run_kindrest dark dark 40 3
wait_for 20 kindrest_window alert || die "no start-up alert"
open_main_window
xdotool mousemove --window "$main" 56 300 click 1
sleep 0.5
main_click_previous_week
shoot_window main statistics-dark.png
stop_kindrest

echo "demo: reminder over white"
run_kindrest white fast 5 20
wait_for 40 kindrest_window poem || die "no reminder window"
sleep 0.5
import -window "$(kindrest_window poem)" "$out/reminder-white.png"
stop_kindrest

echo "demo: reminder over a photo"
convert -size 1600x1000 gradient:'#8ccbe8'-'#f7e6c4' \
  -fill '#4f8f5f' -draw 'ellipse 500,1150 900,420 0,360' \
  -fill '#2f6b45' -draw 'ellipse 1300,1200 800,430 0,360' \
  -fill '#fff6d5' -draw 'circle 1250,230 1320,230' "$out/work/photo.jpg"
run_kindrest photo fast 5 20 \
  "<UsePhoto value=\"1\" /><PositionType value=\"1\" /><Photo>$out/work/photo.jpg</Photo>"
wait_for 40 kindrest_window poem || die "no reminder window"
sleep 0.5
import -window "$(kindrest_window poem)" "$out/reminder-photo.png"
stop_kindrest

echo "demo: reminder with a poem in Japanese"
DEMO_POEM='<?xml version="1.0" encoding="UTF-8" ?>
<poem>
    <line angle="90">古池や</line>
    <line angle="-90">蛙飛び込む</line>
    <line angle="90">水の音</line>
</poem>
' run_kindrest japanese fast 5 20
wait_for 40 kindrest_window poem || die "no reminder window"
sleep 0.5
import -window "$(kindrest_window poem)" "$out/reminder-japanese.png"
stop_kindrest

echo "demo: pictures in $out"
ls "$out"/*.png
