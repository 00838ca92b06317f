#!/bin/sh
# The installer and the portable zip of a Windows build: the stripped
# executable, Qt's own catalogues of the languages Kindrest speaks, and the
# README and copyright with Windows line ends.
# Usage: package.sh WINDOWS_BUILD_DIR
set -eu
cd "$(dirname "$0")/../.."
build=$(cd "$1" && pwd)
version=$(sed -n 's/^project(Kindrest VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
stage="$build/stage/Kindrest"

rm -rf "$build/stage"
mkdir -p "$stage/translations"
x86_64-w64-mingw32-strip -o "$stage/Kindrest.exe" "$build/Kindrest.exe"
languages=$(sed -n 's/^set(KINDREST_LANGUAGES \(.*\))$/\1/p' src/gui/CMakeLists.txt)
for language in $languages; do
  qm="/usr/share/qt6/translations/qtbase_$language.qm"
  [ -f "$qm" ] || qm="/usr/share/qt6/translations/qtbase_${language%_*}.qm"
  if [ ! -f "$qm" ]; then
    echo "package.sh: no Qt catalogue for $language" >&2
    exit 1
  fi
  cp "$qm" "$stage/translations/"
done
sed 's/$/\r/' README.md >"$stage/README.txt"
sed 's/$/\r/' res/copyright >"$stage/copyright.txt"

zip="$build/Kindrest-$version-portable.zip"
rm -f "$zip"
(cd "$build/stage" && zip -q -r -X "$zip" Kindrest)

size_kb=$(du -sk "$stage" | cut -f1)
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DSIZE_KB="$size_kb" -DICON="$build/windows/kindrest.ico" \
  -DOUTFILE="$build/Kindrest-$version-setup.exe" res/kindrest.nsi
ls -l "$build/Kindrest.exe" "$stage/Kindrest.exe" "$zip" "$build/Kindrest-$version-setup.exe" >&2
