#!/bin/sh
# Installs the Debian packages that building, running and testing Kindrest
# need, when any is missing. Needs root for the install itself; otherwise it
# prints the command to run and stops.
# Usage: bootstrap.sh [fuzz|windows]   (fuzz adds clang and its fuzzing
# runtime; windows the MinGW cross compiler, what builds Qt for it from
# Debian's source package, Wine and the installer's maker)
set -eu

PACKAGES="
  cmake
  g++
  make
  ninja-build
  pkg-config
  qt6-base-dev
  qt6-svg-dev
  libqt6sql6-sqlite
  libxcb1-dev
  libxcb-screensaver0-dev
  fonts-liberation
  libtinyxml-dev
  libbenchmark-dev
  qt6-image-formats-plugins
  xvfb
  dbus-daemon
  jq
  i3blocks
  xauth
  openbox
  trayer
  xdotool
  wmctrl
  x11-utils
  faketime
  imagemagick
  python3
  sqlite3
  qt6ct
  valgrind
  dpkg-dev
  file
  lintian
  appstream
  libpulse-dev
  pulseaudio
  pulseaudio-utils
  libglib2.0-bin
  qt6-l10n-tools
  qt6-tools-dev
  qt6-translations-l10n
  fonts-noto-cjk
  groff-base
  locales
  libfontconfig-dev
  at-spi2-core
  python3-pyatspi
  xserver-xorg-core
  xserver-xorg-video-dummy
  x11-xserver-utils
"
if [ "${1:-}" = fuzz ]; then
  PACKAGES="$PACKAGES clang libclang-rt-14-dev"
fi
if [ "${1:-}" = windows ]; then
  PACKAGES="$PACKAGES g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 dpkg-dev tcl xz-utils
    wine wine64 nsis zip unzip"
fi

missing=""
for p in $PACKAGES; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  case "$status" in
    *"install ok installed"*) ;;
    *) missing="$missing $p" ;;
  esac
done

[ -z "$missing" ] && exit 0

install_cmd="apt-get install -y --no-install-recommends$missing"
if [ "$(id -u)" -ne 0 ]; then
  echo "Kindrest needs these Debian packages:$missing" >&2
  echo "Install them as root, then run make again:" >&2
  echo "  sudo apt-get update && sudo $install_cmd" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
# A fresh machine has no package lists yet.
if ! ls /var/lib/apt/lists/*_Packages* >/dev/null 2>&1; then
  apt-get update
fi
# Lists that are too old name files the mirror no longer has: refresh once.
$install_cmd || { apt-get update && $install_cmd; }
