#!/usr/bin/env bash
# Starts the viewer under Xvfb and checks its main window.
set -euo pipefail
program=$1
shot=$2

if [ -z "${SMOKE_INSIDE_XVFB:-}" ]; then
  SMOKE_INSIDE_XVFB=1 exec xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1024x768x24" "$0" "$@"
fi

# Settings of its own: the user's are neither read nor written.
settings=$(mktemp -d)
export VANTELO_SETTINGS=$settings/vantelo.conf
"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$settings"' EXIT

info=""
# A loaded machine may take a while to show the first window.
# X may hold the window at 1 x 1 for a moment before its first resize.
for _ in $(seq 1 600); do
  if info=$(xwininfo -name Vantelo 2>/dev/null) && ! grep -q "Width: 1$" <<<"$info"; then
    break
  fi
  sleep 0.1
done
[ -n "$info" ] || { echo "no window titled Vantelo appeared"; exit 1; }

width=$(awk '/Width:/ {print $2}' <<<"$info")
height=$(awk '/Height:/ {print $2}' <<<"$info")
echo "window: ${width} x ${height}"
[ "$width" = 792 ] && [ "$height" = 573 ] || { echo "expected 792 x 573"; exit 1; }

sleep 0.5
xwd -name Vantelo -silent -out "$shot"
[ -s "$shot" ] || { echo "no screenshot"; exit 1; }
kill -0 $pid || { echo "the program ended by itself"; exit 1; }
echo "screenshot: $shot"
