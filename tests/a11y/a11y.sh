#!/bin/bash
# End-to-end accessibility test: the real program on a virtual desktop (Xvfb,
# openbox, trayer) with the desktop's accessibility bus, read by a real
# assistive client (pyatspi) as a screen reader reads it; at 10x speed.
# Run on a session bus of its own: dbus-run-session -- a11y.sh KINDREST RUNS_DIR
set -u
exe=$1
runs=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../e2e/xsession.sh"

mkdir -p "$runs"
runs=$(cd "$runs" && pwd)
work=$(mktemp -d "$runs/a11y.XXXXXX")
mkdir -m 700 "$work/runtime"
pid=""
test_name=A11Y

[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus of the test's own"
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || fail "at-spi2-core is not installed"
faketime_lib=$(faketime_library)
[ -n "$faketime_lib" ] || fail "libfaketime is not installed"

start_session "$work/session" || fail "no virtual desktop"
# The accessibility bus, as a desktop session starts it.
XDG_RUNTIME_DIR="$work/runtime" "$launcher" --launch-immediately >"$work/at-spi.log" 2>&1 &
SESSION_PIDS="$SESSION_PIDS $!"
wait_for 20 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.a11y.Bus.GetAddress || fail "the accessibility bus did not start"

prog="$work/prog"
mkdir -p "$prog"
cp "$exe" "$prog/kindrest"
cp "$(dirname "$exe")/kindrest-ask" "$prog/kindrest-ask"
cat >"$prog/Evening Walk.xml" <<'XML'
<?xml version="1.0" ?>
<poem>
    <line angle="90">The lamps come on along the river</line>
    <line angle="-90">a heron stands where the water turns</line>
    <line angle="90">look up, look down, and breathe</line>
</poem>
XML
cat >"$prog/HealthSetting.xml" <<'XML'
<?xml version="1.0" ?>
<HealthSetting>
    <AutoStartup value="0" />
    <ReminderInterval value="200" />
    <ReminderWindowLife value="20" />
    <ReminderMode>
        <File>Evening Walk.xml</File>
    </ReminderMode>
    <Background></Background>
</HealthSetting>
XML

# The program's clock at 10:00 today, so that its day is the day the test
# reads back, and a minute tick every 6 seconds.
now=$(date +%s)
offset=$(($(date -d "$(date +%F) 10:00" +%s) - now))
[ "$offset" -ge 0 ] && offset="+$offset"
export XDG_CONFIG_HOME="$work/config" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
export LC_ALL=C.UTF-8 LANGUAGE=
(cd "$prog" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LD_PRELOAD="$faketime_lib" \
  FAKETIME="$offset x10" exec ./kindrest) >"$prog/out.log" 2>&1 &
pid=$!

# Debian's own interpreter: python3-pyatspi is installed for it.
/usr/bin/python3 "$here/a11y.py" "$prog" "$faketime_lib" "$offset" || fail "see above"
kill "$pid"
wait "$pid"
pid=""
rm -rf "$work"
echo "A11Y passed"
