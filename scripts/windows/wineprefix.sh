#!/bin/sh
# Makes (once) the Wine prefix the Windows tests run in, and waits until
# Wine has set it up: its first start takes seconds.
# Usage: wineprefix.sh DIR
set -eu
WINEPREFIX=$1
WINEDEBUG=-all
export WINEPREFIX WINEDEBUG
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  # No Mono or Gecko installer dialogs: Kindrest needs neither.
  WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i
fi
wineserver -w
test -f "$WINEPREFIX/system.reg"
