#!/bin/bash
# Starts Kindrest from the build folder. Without any graphical session (a
# server, a container) it runs on a virtual desktop with a tray instead and
# keeps a screenshot of it up to date, so the main job can still be seen.
# Usage: run.sh KINDREST_EXECUTABLE
set -u
exe=$1
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$exe"
fi

here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$(dirname "$exe")" && pwd)
shot="$build/run/screen.png"
. "$here/tests/e2e/xsession.sh"

echo "There is no graphical session here (neither DISPLAY nor WAYLAND_DISPLAY is set)."
echo "Kindrest runs on a virtual display (Xvfb, 1280x800, with openbox and a tray) instead."
start_session "$build/run/x" || exit 1
echo "Virtual display: $DISPLAY (other X programs can use it: DISPLAY=$DISPLAY xterm)"
echo "A screenshot of that display is saved every minute to:"
echo "  $shot"
echo "Press Ctrl-C to stop."
"$exe" &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; stop_session; trap - EXIT; exit 0' INT TERM
sleep 3
while kill -0 "$pid" 2>/dev/null; do
  import -window root "$shot.new.png" 2>/dev/null && mv "$shot.new.png" "$shot"
  sleep 60 &
  wait $!
done
