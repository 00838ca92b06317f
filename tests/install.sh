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
# Its helper, which it finds beside itself.
test -x "$prefix/lib/kindrest/kindrest-ask" || { echo "no helper beside $program" >&2; exit 1; }
test -L "$prefix/bin/kindrest" || { echo "no link at bin/kindrest" >&2; exit 1; }
[ "$(readlink -f "$prefix/bin/kindrest")" = "$(readlink -f "$program")" ] ||
  { echo "bin/kindrest leads to $(readlink -f "$prefix/bin/kindrest")" >&2; exit 1; }
grep -qx "Exec=\"$prefix/bin/kindrest\" --in-data-folder" "$prefix/share/applications/kindrest.desktop" ||
  { echo "the menu entry does not name $prefix/bin/kindrest" >&2; exit 1; }
for f in share/dbus-1/interfaces/org.kindrest.Kindrest1.xml share/bash-completion/completions/kindrest \
  share/doc/kindrest/examples/waybar-kindrest.jsonc share/doc/kindrest/examples/polybar-kindrest.ini \
  share/doc/kindrest/examples/i3blocks-kindrest.conf share/metainfo/org.kindrest.Kindrest.metainfo.xml; do
  test -f "$prefix/$f" || { echo "no $f under the prefix" >&2; exit 1; }
done
# The completion offers the commands.
out=$(bash -c ". '$prefix/share/bash-completion/completions/kindrest'
  COMP_WORDS=(kindrest pa); COMP_CWORD=1; _kindrest; echo \"\${COMPREPLY[*]}\"
  COMP_WORDS=(kindrest status --j); COMP_CWORD=2; _kindrest; echo \"\${COMPREPLY[*]}\"")
[ "$out" = "pause
--json" ] || { echo "the completion offers: $out" >&2; exit 1; }
rm -rf "$prefix"
echo "install: bin/kindrest and the menu entry lead to $program"
