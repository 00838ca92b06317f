#!/bin/sh
# Usage: install.sh BUILD_DIR RUNS_DIR
# Installs the build under a scratch prefix: bin/kindrest must lead to the
# program in its own folder, and the menu entry must name bin/kindrest.
set -eu
build=$1
mkdir -p "$2"
prefix=$(cd "$2" && mktemp -d "$PWD/install.XXXXXX")
cmake --install "$build" --prefix "$prefix" >/dev/null
program="$prefix/lib/kindrest/kindrest"
test -x "$program" || { echo "no program at $program" >&2; exit 1; }
test -L "$prefix/bin/kindrest" || { echo "no link at bin/kindrest" >&2; exit 1; }
[ "$(readlink -f "$prefix/bin/kindrest")" = "$(readlink -f "$program")" ] ||
  { echo "bin/kindrest leads to $(readlink -f "$prefix/bin/kindrest")" >&2; exit 1; }
grep -qx "Exec=\"$prefix/bin/kindrest\" --in-data-folder" "$prefix/share/applications/kindrest.desktop" ||
  { echo "the menu entry does not name $prefix/bin/kindrest" >&2; exit 1; }
rm -rf "$prefix"
echo "install: bin/kindrest and the menu entry lead to $program"
