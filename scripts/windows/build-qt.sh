#!/bin/sh
# Builds what the Windows program links: Qt (static, for MinGW-w64) and
# TinyXML, from Debian's own source packages and nothing else, into a cache
# folder outside the clone. The folder is keyed by the Qt version and this
# recipe (this script and the toolchain file), so a change of either builds
# afresh and an unchanged recipe is built once per machine.
# Prints the prefix it made (or found) on its last line.
# Usage: build-qt.sh            (KINDREST_CACHE: the cache root, default ~/.cache/kindrest)
set -eu

here=$(cd "$(dirname "$0")" && pwd)
QT_VERSION=6.4.2
QT_SOURCE=qt6-base
SQLITE_SOURCE=sqlite3
TINYXML_SOURCE=tinyxml
toolchain="$here/mingw64.cmake"

cache_root=${KINDREST_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kindrest}
recipe=$(cat "$0" "$toolchain" | sha256sum | cut -c1-12)
key="qt-$QT_VERSION-mingw64-$recipe"
prefix="$cache_root/windows/$key"
work="$cache_root/windows/work-$key"
jobs=${KINDREST_JOBS:-$(nproc)}

if [ -f "$prefix/.complete" ]; then
  echo "Qt for Windows: reusing $prefix" >&2
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache_root/windows"
# One build at a time per recipe; a second caller waits for the first.
exec 9>"$cache_root/windows/$key.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

start=$(date +%s)
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/parts" "$work/dl"

# Debian's source packages through a private list: the system's apt
# configuration is neither read for sources nor changed.
if [ ! -f "$work/dl/.fetched" ]; then
  system_sources=/etc/apt/sources.list.d/debian.sources
  if [ -f "$system_sources" ]; then
    sed 's/^Types:.*/Types: deb-src/' "$system_sources" >"$work/apt/parts/debian.sources"
  else
    # An older machine lists its archives in sources.list.
    sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list >"$work/apt/parts/debian.list"
  fi
  apt_opts="-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts=$work/apt/parts
    -o Dir::State::Lists=$work/apt/lists -o Dir::Cache=$work/apt/cache"
  # shellcheck disable=SC2086
  apt-get $apt_opts -qq update
  # shellcheck disable=SC2086
  (cd "$work/dl" && apt-get $apt_opts -qq source --download-only \
    "$QT_SOURCE" "$SQLITE_SOURCE" "$TINYXML_SOURCE")
  touch "$work/dl/.fetched"
fi

unpack() { # package folder
  if [ ! -d "$work/$2" ]; then
    rm -rf "$work/$2.part"
    # Debian's patches (its security fixes among them) come along.
    dpkg-source --no-check -x "$(ls "$work"/dl/"$1"_*.dsc)" "$work/$2.part" >/dev/null
    mv "$work/$2.part" "$work/$2"
  fi
}
unpack "$QT_SOURCE" qtbase
unpack "$SQLITE_SOURCE" sqlite
unpack "$TINYXML_SOURCE" tinyxml

# A prefix without its mark is what an interrupted build left.
stage="$prefix"
rm -rf "$stage"
mkdir -p "$stage/include" "$stage/lib/pkgconfig"

# Debian's Qt source leaves out SQLite: its amalgamation, made from
# Debian's sqlite3 source, goes where Qt's SQL driver looks for it.
if [ ! -f "$work/qtbase/src/3rdparty/sqlite/sqlite3.c" ]; then
  rm -rf "$work/sqlite-build"
  mkdir -p "$work/sqlite-build"
  (cd "$work/sqlite-build" && "$work/sqlite/configure" >/dev/null && make -s sqlite3.c >/dev/null)
  mkdir -p "$work/qtbase/src/3rdparty/sqlite"
  cp "$work/sqlite-build/sqlite3.c" "$work/sqlite-build/sqlite3.h" "$work/qtbase/src/3rdparty/sqlite/"
fi

# Only what Kindrest uses: Core, Gui, Widgets, Sql with SQLite, Test for the
# unit tests, D-Bus as Qt loads it at run time (no libdbus on Windows, so
# it finds no bus). OpenGL stays: Qt 6.4's Windows platform plugin does not
# compile without it. Debian's tarball has no Wintab headers: no tablets.
rm -rf "$work/qt-build"
cmake -S "$work/qtbase" -B "$work/qt-build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$stage" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++ \
  -DBUILD_SHARED_LIBS=OFF \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF \
  -DFEATURE_network=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF \
  -DFEATURE_xml=OFF -DFEATURE_dbus=ON -DFEATURE_dbus_linked=OFF \
  -DFEATURE_opengl=ON -DINPUT_opengl=desktop -DFEATURE_vulkan=OFF \
  -DFEATURE_tabletevent=OFF \
  -DFEATURE_sql_odbc=OFF -DFEATURE_sql_psql=OFF -DFEATURE_sql_mysql=OFF \
  -DFEATURE_sql_ibase=OFF -DFEATURE_sql_oci=OFF -DFEATURE_sql_db2=OFF \
  -DFEATURE_sql_sqlite=ON -DFEATURE_system_sqlite=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
  -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_textmarkdownreader=OFF \
  -DFEATURE_zstd=OFF \
  >"$work/qt-configure.log" 2>&1 || { tail -40 "$work/qt-configure.log" >&2; exit 1; }
cmake --build "$work/qt-build" --parallel "$jobs" >"$work/qt-build.log" 2>&1 \
  || { grep -B2 -A20 'FAILED\|error:' "$work/qt-build.log" | head -60 >&2; exit 1; }
cmake --install "$work/qt-build" >"$work/qt-install.log" 2>&1

# TinyXML as Debian builds it (with STL strings), with a pkg-config file so
# that the program's build finds it the way it does on Linux.
tx="$work/tinyxml-build"
rm -rf "$tx"
mkdir -p "$tx"
for f in tinystr tinyxml tinyxmlerror tinyxmlparser; do
  x86_64-w64-mingw32-g++-posix -O2 -DTIXML_USE_STL -c "$work/tinyxml/$f.cpp" -o "$tx/$f.o"
done
x86_64-w64-mingw32-ar rcs "$stage/lib/libtinyxml.a" "$tx"/*.o
cp "$work/tinyxml/tinyxml.h" "$work/tinyxml/tinystr.h" "$stage/include/"
cat >"$stage/lib/pkgconfig/tinyxml.pc" <<EOF
prefix=$prefix
Name: TinyXml
Description: simple, small, C++ XML parser
Version: 2.6.2
Libs: -L\${prefix}/lib -ltinyxml
Cflags: -I\${prefix}/include -DTIXML_USE_STL
EOF

echo "$(($(date +%s) - start)) s on $jobs cores" >"$stage/.build-time"
# Written last: only a whole build is ever reused.
touch "$stage/.complete"
# The sources stay for a rebuild; the build tree goes.
rm -rf "$work/qt-build" "$tx" "$work/sqlite-build"
echo "Qt for Windows: built in $(cat "$prefix/.build-time") into $prefix" >&2
echo "$prefix"
