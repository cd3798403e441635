#!/usr/bin/env bash
# Runs the viewer under Xvfb with a D-Bus session of its own and looks at it
# as a screen reader does, through AT-SPI (accessibility_test.py).
# Skipped (exit 77) only where a part of the AT-SPI stack is not installed;
# scripts/setup.sh installs them all.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)

# Debian's own interpreter: pyatspi is installed for it, not for another
# python3 that may come first on PATH.
python=/usr/bin/python3
missing=()
command -v xvfb-run >/dev/null || missing+=(xvfb)
command -v dbus-run-session >/dev/null || missing+=(dbus)
command -v dbus-launch >/dev/null || missing+=(dbus-x11)
[ -x "$python" ] && "$python" -c 'import pyatspi' 2>/dev/null || missing+=(python3-pyatspi)
[ -e /usr/share/dbus-1/services/org.a11y.Bus.service ] || missing+=(at-spi2-core)
if [ ${#missing[@]} -gt 0 ]; then
  echo "SKIPPED: the AT-SPI test needs ${missing[*]} (scripts/setup.sh installs them)"
  exit 77
fi

export NO_AT_BRIDGE=0
# Settings of its own: the user's are neither read nor written.
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
export VANTELO_SETTINGS=$settings/vantelo.conf
# A display number of its own: other tests start their servers meanwhile.
xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1024x768x24" \
  dbus-run-session -- "$python" "$here/accessibility_test.py" "$program"
