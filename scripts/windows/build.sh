#!/bin/sh
# `make windows`: Kindrest for 64-bit Windows, built on Debian. Qt for
# MinGW comes from build-qt.sh (built once, then cached); the icons are
# rendered by the Linux build's render_icon. Out of it, in WINDOWS_BUILD_DIR:
# Kindrest.exe, Kindrest-<version>-setup.exe (the installer) and
# Kindrest-<version>-portable.zip.
# Usage: build.sh LINUX_BUILD_DIR WINDOWS_BUILD_DIR
set -eu
cd "$(dirname "$0")/../.."
linux_build=$1
windows_build=$2

prefix=$(sh scripts/windows/build-qt.sh | tail -n 1)

# The host's icon renderer: only that target of the Linux build.
if [ ! -f "$linux_build/build.ninja" ]; then
  cmake -S . -B "$linux_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKINDREST_WERROR=ON
fi
cmake --build "$linux_build" --target render_icon

# pkg-config sees only what was built for Windows (TinyXML), never the
# host's libraries.
PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
PKG_CONFIG_PATH=
export PKG_CONFIG_LIBDIR PKG_CONFIG_PATH
"$prefix/bin/qt-cmake" -S . -B "$windows_build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release -DKINDREST_WERROR=ON -DKINDREST_BUILD_BENCH=OFF \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/scripts/windows/mingw64.cmake" \
  -DKINDREST_RENDER_ICON="$(cd "$linux_build" && pwd)/render_icon" >/dev/null
cmake --build "$windows_build"
sh scripts/windows/package.sh "$windows_build"
