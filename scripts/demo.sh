#!/bin/bash
# Screenshots of Kindrest at work on a virtual desktop: the tray with the
# start-up alert, each page of the main window, the about dialog, the tray
# menu with its meeting entries, and the reminder window over white and over
# a photo.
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

# run_kindrest NAME SPEEDUP INTERVAL LIFE [BACKGROUND XML]
run_kindrest() {
  prog="$out/work/$1"
  rm -rf "$prog" && mkdir -p "$prog"
  mkdir -p -m 700 "$out/work/runtime"
  cp "$exe" "$prog/kindrest"
  write_settings "$prog/HealthSetting.xml" "$3" "$4" "${5:-}"
  for poem in autumn spring; do
    printf '<?xml version="1.0" ?>\n<poem>\n    <line angle="90">An %s poem</line>\n</poem>\n' \
      "$poem" >"$prog/$poem.xml"
  done
  if [ "$2" = fast ]; then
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

icon=$(tray_icon_window)
read -r ix iy iw ih <<<"$(window_geometry "$icon")"
xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) click --repeat 2 --delay 120 1
wait_for 10 kindrest_window main || die "no main window"
main=$(kindrest_window main)
sleep 0.5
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

xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) click 3
sleep 0.8
xdotool key a
wait_for 10 kindrest_window about || die "no about dialog"
sleep 0.5
shoot_window about about-dialog.png
xdotool key Return

echo "demo: tray menu, a meeting"
xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) click 3
sleep 0.8
xdotool key m
sleep 0.6
import -window root -gravity SouthEast -crop 560x200+0+0 +repage "$out/tray-meeting-menu.png"
xdotool key Up Return # "Until I End It", the last entry
sleep 0.5
xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) click 3
sleep 0.8
import -window root -gravity SouthEast -crop 560x200+0+0 +repage "$out/tray-menu-in-meeting.png"
xdotool key Escape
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

echo "demo: pictures in $out"
ls "$out"/*.png
