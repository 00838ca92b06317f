#!/bin/bash
# Usage: deb.sh BUILD_DIR RUNS_DIR
# Builds the Debian package, checks its files and control fields and what
# lintian and appstreamcli say, extracts it into a scratch root and runs that
# program as an ordinary user (nobody) on a virtual desktop: its settings,
# default poem, log and autostart entry must land in that user's folders, Save
# must work, nothing may be written under the scratch root, and every library
# it loads (Qt's plugins included) must come with a package Depends brings.
set -u
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
. "$here/e2e/xsession.sh"

if [ "$(id -u)" -ne 0 ]; then
  echo "deb: running the program as another user needs root; skipped"
  exit 77
fi
mkdir -p "$2"
work=$(mktemp -d "$(cd "$2" && pwd)/deb.XXXXXX")
pid=""
test_name=DEB

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.log" 2>&1 ||
  fail "cpack: $(tail -5 "$work/cpack.log")"
deb=$(ls "$work"/package/kindrest_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no package in $work/package"

echo "== files and control fields"
dpkg-deb -c "$deb" | awk '{print $6 ($7 == "->" ? " -> " $8 : "")}' | sed 's|^\./||' >"$work/files"
for f in "usr/bin/kindrest -> ../lib/kindrest/kindrest" usr/lib/kindrest/kindrest \
  usr/lib/kindrest/kindrest-ask \
  usr/share/applications/kindrest.desktop usr/share/icons/hicolor/scalable/apps/kindrest.svg \
  usr/share/icons/hicolor/48x48/apps/kindrest.png usr/share/doc/kindrest/README.md \
  usr/share/doc/kindrest/copyright usr/share/doc/kindrest/changelog.gz \
  usr/share/man/man1/kindrest.1.gz usr/share/dbus-1/interfaces/org.kindrest.Kindrest1.xml \
  usr/share/bash-completion/completions/kindrest usr/share/doc/kindrest/examples/waybar-kindrest.jsonc \
  usr/share/doc/kindrest/examples/polybar-kindrest.ini \
  usr/share/doc/kindrest/examples/i3blocks-kindrest.conf \
  usr/share/metainfo/org.kindrest.Kindrest.metainfo.xml; do
  check "the package holds $f" grep -qxF "$f" "$work/files"
done
check "nothing outside /usr" sh -c "! grep -v '^usr/' '$work/files'"
field() { dpkg-deb -f "$deb" "$1"; }
check "Package: kindrest" test "$(field Package)" = kindrest
check "Depends names Qt Widgets and TinyXML" sh -c \
  "dpkg-deb -f '$deb' Depends | grep -q 'libqt6widgets6' && dpkg-deb -f '$deb' Depends | grep -q 'libtinyxml'"
# Plugins and libraries loaded by name, which the library scan cannot see:
# the break history's SQLite driver, the SVG reader of every icon, the image
# formats beyond Qt's own for the photo, the cursor theme's library of the
# xcb platform plugin, libpulse for the microphone's hold and GIO for GNOME's
# do-not-disturb.
for p in libqt6sql6-sqlite libqt6svg6 qt6-image-formats-plugins libxcursor1 libpulse0 libglib2.0-0; do
  check "Depends names $p" sh -c "dpkg-deb -f '$deb' Depends | tr ',' '\n' | grep -Eq '^ *$p( |\$)'"
done
check "a short and a long description" test "$(field Description | wc -l)" -ge 4
lintian "$deb" >"$work/lintian.log" 2>&1
grep -E '^[EW]: ' "$work/lintian.log"
check "lintian reports no error" sh -c "! grep -q '^E: ' '$work/lintian.log'"

echo "== what software centres read"
root="$work/root"
mkdir -p "$root"
dpkg-deb -x "$deb" "$root"
metainfo="$root/usr/share/metainfo/org.kindrest.Kindrest.metainfo.xml"
appstreamcli validate --no-net --strict "$metainfo" >"$work/appstream.log" 2>&1
rc=$?
grep -E '^[EWI]: ' "$work/appstream.log"
check "appstreamcli finds the metainfo valid" test "$rc" -eq 0
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
check "the metainfo launches the menu entry the package installs ($launchable)" \
  grep -qxF "usr/share/applications/$launchable" "$work/files"
check "the metainfo's release is the package's version" \
  grep -q "<release version=\"$(field Version)\" date=\"[0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\"" "$metainfo"

echo "== the extracted program, run by nobody"
check "the menu entry starts the program in its data folder" \
  grep -qx 'Exec="/usr/bin/kindrest" --in-data-folder' "$root/usr/share/applications/kindrest.desktop"
user="$work/user"
mkdir -p "$user/home" "$user/cwd"
mkdir -m 700 "$user/runtime"
chown -R nobody:nogroup "$user"
chmod 755 "$work"
touch "$work/before"
data="$user/home/.config/kindrest"

faketime_lib=$(faketime_library)
[ -n "$faketime_lib" ] || fail "libfaketime is not installed"
start_session "$work/x" || fail "the virtual desktop did not start"
# Qt's plugins as the program picks them, not as the tester's environment
# would (a platform theme or plugin folder of its own).
(cd "$user/cwd" && exec setpriv --reuid=nobody --regid=nogroup --clear-groups \
  env -u QT_QPA_PLATFORMTHEME -u QT_PLUGIN_PATH -u QT_QPA_PLATFORM_PLUGIN_PATH -u QT_STYLE_OVERRIDE \
  HOME="$user/home" XDG_CONFIG_HOME="$user/home/.config" XDG_RUNTIME_DIR="$user/runtime" \
  DISPLAY="$DISPLAY" LD_PRELOAD="$faketime_lib" FAKETIME="+0 x60" \
  "$root/usr/bin/kindrest" --in-data-folder) >"$work/out.log" 2>&1 &
pid=$!
# Every shared object the program has mapped, read now and then: Qt keeps a
# plugin it has loaded, so a union of a few looks is what it needed.
libraries_now() {
  awk '$6 ~ /\.so(\.|$)/ { print $6 }' "/proc/$pid/maps" >>"$work/libraries" 2>/dev/null
}

check "settings file in the data folder" wait_for 30 test -f "$data/HealthSetting.xml"
check "the log in the data folder" wait_for 10 grep -q \
  "Default Config File not found, generate New Config File HealthSetting.xml" "$data/Restwatch.log"
check "tray icon in the tray" wait_for 20 bash -c '. "$0"; test -n "$(tray_icon_window)"' "$here/e2e/xsession.sh"
libraries_now
check "the autostart entry names the path it was started by" \
  grep -qx "Exec=\"$root/usr/bin/kindrest\"" "$user/home/.config/autostart/Kindrest.desktop"
check "the autostart entry starts in the data folder" \
  grep -qx "Path=$data/" "$user/home/.config/autostart/Kindrest.desktop"
check "the autostart entry is skipped once that path is gone" \
  grep -qx "TryExec=$root/usr/bin/kindrest" "$user/home/.config/autostart/Kindrest.desktop"
tray_menu b
check "Take a Break Now shows the reminder" wait_for 10 kindrest_window poem
libraries_now
check "the default poem in the data folder" test -f "$data/default_poem.xml"
key_to poem Escape
check "Escape ends the reminder" wait_for 5 bash -c '. "$0"; ! kindrest_window poem' "$here/e2e/xsession.sh"
check "the break history in the data folder" wait_for 10 test -f "$data/History.sqlite"

echo "== Save"
icon=$(tray_icon_window)
# The page shows the saved settings afresh every minute (every second at this
# speed), which undoes typing not yet saved: reminders are paused without end
# first, and the tray icon shows when the pause has begun.
icon_image() { import -window "$icon" rgb:- 2>/dev/null | md5sum; }
running_icon=$(icon_image)
icon_paused() { [ "$(icon_image)" != "$running_icon" ]; }
tray_menu p Down Down Down Return
check "Pause Reminders, Until I Resume, shows the paused icon" wait_for 10 icon_paused
read -r ix iy iw ih <<<"$(window_geometry "$icon")"
xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) click --repeat 2 --delay 120 1
# Found by a search that is tried again: one dies on a window going meanwhile.
main_found() { main=$(kindrest_window main); }
check "the main window opens" wait_for 10 main_found
# Placed before it was shown; active, it is on top for the clicks. The
# interval box and the Save button at their places in the fixed layout.
check "the main window is active" xdotool windowactivate --sync "$main"
read -r mx my mw mh <<<"$(window_geometry "$main")"
xdotool mousemove $((mx + 284)) $((my + 163)) click 1 key ctrl+a type 30
xdotool mousemove $((mx + 273)) $((my + 304)) click 1
check "Save writes the new interval into the data folder" wait_for 10 grep -q \
  '<ReminderInterval value="30" />' "$data/HealthSetting.xml"

libraries_now
python3 "$here/deb-libraries.py" "$(field Depends)" "$work/libraries" "$root/" \
  "$(readlink -f "$faketime_lib")"
check "every library loaded comes with a package that Depends brings" test $? -eq 0
kill -TERM "$pid"
wait_for 20 sh -c "! kill -0 $pid" || fail "Kindrest did not end on SIGTERM"
wait "$pid"
rc=$?
pid=""
check "exit code 0 (was $rc)" test "$rc" -eq 0
check "nothing written under the scratch root" test -z "$(find "$root" -newer "$work/before")"
check "nothing left in the working folder" test -z "$(ls -A "$user/cwd")"
stop_session
rm -rf "$work"
echo "deb: the package installs its files under /usr and runs for an ordinary user"
