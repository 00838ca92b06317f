#!/bin/sh
# Usage: xorg-monitors.sh COMMAND [ARGS...]
# Runs COMMAND on an X server of its own with two monitors side by side,
# 960x1080 each (DUMMY0 primary, DUMMY1), and a third output, DUMMY2, that
# knows a 1280x720 mode but is off: the command turns it on and off with
# xrandr. Xvfb has one screen whatever xrandr says; Xorg's dummy driver has
# outputs of its own. Exit code 77 (skipped) when no Xorg can start here.
set -eu

dir=$(mktemp -d "${TMPDIR:-/tmp}/kindrest-xorg.XXXXXX")
xorg_pid=
cleanup() {
  if [ -n "$xorg_pid" ]; then
    kill "$xorg_pid" 2>/dev/null || true
    wait "$xorg_pid" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap cleanup EXIT INT TERM

cat >"$dir/xorg.conf" <<'CONF'
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 256000
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0 - 1000.0
  VertRefresh 5.0 - 200.0
  Modeline "960x1080" 85.0 960 1000 1100 1200 1080 1083 1090 1100
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual 3200 1200
  EndSubSection
EndSection
CONF

xorg=$(command -v Xorg || true)
if [ -z "$xorg" ] || [ ! -e /usr/lib/xorg/modules/drivers/dummy_drv.so ]; then
  echo "xorg-monitors: Xorg with the dummy driver is not installed (scripts/bootstrap.sh)" >&2
  exit 77
fi
# -displayfd writes the display number once the server listens.
"$xorg" -displayfd 3 -noreset -nolisten tcp -config "$dir/xorg.conf" \
  -logfile "$dir/xorg.log" 3>"$dir/display" >"$dir/xorg.out" 2>&1 &
xorg_pid=$!
tries=0
while [ ! -s "$dir/display" ]; do
  if ! kill -0 "$xorg_pid" 2>/dev/null || [ "$tries" -ge 100 ]; then
    echo "xorg-monitors: Xorg did not start:" >&2
    tail -5 "$dir/xorg.out" >&2 || true
    xorg_pid=
    exit 77
  fi
  tries=$((tries + 1))
  sleep 0.1
done
DISPLAY=:$(head -n 1 "$dir/display")
export DISPLAY

xrandr --addmode DUMMY1 960x1080
xrandr --addmode DUMMY1 1280x720
xrandr --addmode DUMMY2 1280x720
xrandr --output DUMMY0 --mode 960x1080 --pos 0x0 --primary \
       --output DUMMY1 --mode 960x1080 --pos 960x0 --output DUMMY2 --off

status=0
"$@" || status=$?
exit "$status"
