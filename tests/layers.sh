#!/bin/sh
# Usage: layers.sh SOURCE_DIR
# The layers' rule: core includes nothing of gui, and of platform only the
# file services under it (platform/files/; linking Qt Core alone, no widget
# header compiles in either); the file services include nothing of ours but
# their own folder; the rest of platform includes nothing of ours but
# platform. No code for one system in core or gui: that lives in platform's
# linux/ and windows/ folders. In gui, only app/ (where the reminder cycle is
# wired) includes the sources of the cycle's rules, and no page reaches a
# sibling page through its global. Prints every line that breaks it, with
# its file.
set -u
src="$1/src"
failed=0
bad=$( (grep -rnE '#include "(gui|platform)/' "$src/core" | grep -vE ':[0-9]+:#include "platform/files/';
  grep -rnE '#include "(core|gui|platform)/' "$src/platform/files" | grep -vE ':[0-9]+:#include "platform/files/';
  grep -rnE '#include "(core|gui)/' "$src/platform") | sort -u)
if [ -n "$bad" ]; then
  echo "includes across the layers:"
  echo "$bad"
  failed=1
fi

systems='_WIN32|_WIN64|\bWIN32\b|Q_OS_[A-Z]|__APPLE__|__MACH__|__linux__|__unix__|__FreeBSD__|_MSC_VER|__MINGW'
bad=$(grep -rnE --include='*.cpp' --include='*.h' "$systems" "$src/core" "$src/gui")
if [ -n "$bad" ]; then
  echo "code for one system in core or gui (it belongs in platform's linux/ or windows/):"
  echo "$bad"
  failed=1
fi

# The idle time, the full-screen watch, the clocks and the placement rule.
# The poem window still places itself on the reminders' work area.
sources='#include "platform/services/(IdleTime|FullScreenWatch|SteadyClocks|WorkArea)\.h"'
bad=$(grep -rnE "$sources" "$src/gui" | grep -v "^$src/gui/app/" |
  grep -vE "^$src/gui/poemwindow/[^:]*:[0-9]+:#include \"platform/services/WorkArea\.h\"")
if [ -n "$bad" ]; then
  echo "rule sources included outside gui/app (the wiring gives them to the cycle):"
  echo "$bad"
  failed=1
fi

# Each page's global is for its own folder and for app/.
bad=$(grep -rnE 'g_pMainSettingDlg->' "$src/gui" | grep -vE "^$src/gui/(app|settings)/" ;
  grep -rnE 'g_pMainSettingDlg->' "$src/gui/settings" | grep -v "^$src/gui/settings/KRMainSettingDlg\.cpp:" ;
  grep -rnE 'g_pPoemEditorDlg->' "$src/gui" | grep -vE "^$src/gui/(app|poems)/")
bad=$(printf '%s\n' "$bad" | sed '/^$/d' | sort -u)
if [ -n "$bad" ]; then
  echo "a page reaches a sibling page through its global:"
  echo "$bad"
  failed=1
fi
[ "$failed" -eq 0 ] || exit 1
echo "layers: core, the file services and platform include nothing above them; core and gui hold no code for one system; pages hold no rule source and call no sibling"
