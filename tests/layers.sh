#!/bin/sh
# Usage: layers.sh SOURCE_DIR
# The layers' rule: core includes nothing of gui or platform (and, linking Qt
# Core alone, no widget header compiles there); platform includes nothing of
# ours but platform. Prints each include that breaks it.
set -u
src="$1/src"
bad=$(grep -rnE '#include "(gui|platform)/' "$src/core"; grep -rnE '#include "(core|gui)/' "$src/platform")
if [ -n "$bad" ]; then
  echo "includes across the layers:"
  echo "$bad"
  exit 1
fi
echo "layers: core and platform include nothing above them"
