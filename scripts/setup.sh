#!/usr/bin/env bash
# Installs what Vantelo needs to build, run and test, from Debian's packages,
# when it is missing. Needs root or sudo; does nothing when all is there.
# With --clang also clang, its sanitizer and libFuzzer runtimes and the
# symbolizer, for scripts/check-sanitizers.sh and scripts/fuzz.sh.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev qt6-translations-l10n qt6-tools-dev qt6-l10n-tools
  nettle-dev libtomlplusplus-dev libmuparser-dev
  libgtest-dev libgmock-dev libbenchmark-dev libmuparserx-dev
  xvfb xauth x11-utils x11-apps fonts-dejavu-core
  at-spi2-core python3 python3-pyatspi dbus-x11
  desktop-file-utils appstream man-db lintian time
)
if [ "${1:-}" = --clang ]; then
  packages+=(clang libclang-rt-dev llvm)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
  fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
fi
