#!/usr/bin/env bash
# Tries the Debian package on a clean Debian 12, as a user would:
#   scripts/check-package.sh build-deb/vantelo_0.1_amd64.deb [SCREENSHOT.png]
# A fresh minimal Debian 12 is made by debootstrap in a folder under
# /var/tmp; in it, "apt install ./FILE.deb", the tools run, the viewer is
# started by the command of its menu entry in a virtual X server, "Загрузить
# текст" is clicked and the screen is saved; then "apt purge" must leave
# nothing of the package behind. Needs root and access to a Debian mirror;
# takes a few minutes. The folder is removed at the end.
set -euo pipefail
deb=$(realpath "$1")
shot=$(realpath -m "${2:-check-package.png}")
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}

[ "$(id -u)" -eq 0 ] || { echo "needs root (debootstrap, chroot)"; exit 1; }
needed=(debootstrap xvfb x11-utils x11-apps xdotool netpbm)
missing=()
for p in "${needed[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" \
    >/dev/null
fi

root=$(mktemp -d /var/tmp/vantelo-clean.XXXXXX)
xvfb_pid=""
app_pid=""
cleanup() {
  [ -z "$app_pid" ] || kill "$app_pid" 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  for m in tmp/.X11-unix dev/pts dev proc; do
    if mountpoint -q "$root/$m"; then umount "$root/$m" || umount -l "$root/$m"; fi
  done
  # Never remove through a mount that is still there.
  if ! grep -q " $root/" /proc/mounts; then rm -rf "$root"; fi
}
trap cleanup EXIT
in_root() {
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"
}

echo "== a clean Debian 12 (debootstrap, minbase) in $root"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.log" 2>&1 ||
  { tail -20 "$root.log"; exit 1; }
rm -f "$root.log"
cat >"$root/etc/apt/sources.list" <<LIST
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
LIST
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
# apt's downloads run as root here, which it warns about.
in_root apt-get update -qq 2>&1 | grep -v 'unsandboxed' || true

echo "== apt install ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
in_root apt-get install -y "./tmp/$(basename "$deb")" 2>&1 |
  grep -v -E '^(Get|Selecting|Preparing|Unpacking|Setting up|Processing|Fetched|debconf)|Reading database' ||
  true
in_root dpkg -s vantelo | grep -E '^(Status|Version|Installed-Size|Depends):'
echo "package file: $(stat -c %s "$deb") bytes"

echo "== installed files"
mapfile -t files < <(in_root dpkg -L vantelo | while read -r f; do
  if [ -L "$root$f" ] || [ ! -d "$root$f" ]; then echo "$f"; fi
done)
printf '%s\n' "${files[@]}"

echo "== the tools from the shell"
in_root vantelo-sim --help | sed -n 1p
in_root vantelo-sim 3 --print Text5,Text6 2>/dev/null
in_root vantelo-book text /usr/libexec/vantelo/vemudz68.oco 2>/dev/null | sed -n 1p

echo "== the viewer from its menu entry"
desktop=$(ls "$root"/usr/share/applications/*.desktop)
command=$(sed -n 's/^Exec=//p' "$desktop")
echo "menu entry $(basename "$desktop"): Exec=$command"
number=$((90 + RANDOM % 100))
display=:$number
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 50); do
  [ -e "/tmp/.X11-unix/X$number" ] && break
  sleep 0.1
done
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
# shellcheck disable=SC2086  # the menu entry's command, split into words as a desktop does
chroot "$root" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/root LANG=C.UTF-8 DISPLAY="$display" \
  $command >"$root/tmp/viewer.log" 2>&1 &
app_pid=$!
window=""
for _ in $(seq 1 300); do
  window=$(DISPLAY=$display xdotool search --onlyvisible --name '^Vantelo$' 2>/dev/null |
    sed -n 1p) || true
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no window titled Vantelo"; cat "$root/tmp/viewer.log"; exit 1; }
DISPLAY=$display xwininfo -id "$window" | grep -E 'Width|Height'
sleep 1
# The text box's part of the window before and after the click: the book
# must appear there.
box() { DISPLAY=$display xwd -id "$window" -silent | xwdtopnm 2>/dev/null | pnmcut 0 0 687 573; }
before=$(box | md5sum)
# "Загрузить текст": 105 x 20 at (688, 128) in the window.
DISPLAY=$display xdotool mousemove --window "$window" 740 138 click 1
sleep 3
after=$(box | md5sum)
DISPLAY=$display xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$shot"
echo "screenshot: $shot"
[ "$before" != "$after" ] || { echo "the text box did not change"; exit 1; }
echo "the text box changed after the click"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""
umount "$root/tmp/.X11-unix"
echo "the viewer's messages on its terminal:"
sed 's/^/  /' "$root/tmp/viewer.log"

echo "== apt purge vantelo"
in_root apt-get purge -y vantelo | grep -E '^(Removing|Purging)' || true
left=0
for f in "${files[@]}"; do
  if [ -e "$root$f" ] || [ -L "$root$f" ]; then
    echo "left behind: $f"
    left=1
  fi
done
[ "$left" -eq 0 ] || exit 1
if in_root dpkg -s vantelo >/dev/null 2>&1; then
  echo "still known to dpkg"
  exit 1
fi
echo "removed cleanly: none of its ${#files[@]} files is left"
