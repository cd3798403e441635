#!/usr/bin/env bash
# Makes the Debian package from the build and checks it: the libraries it
# depends on are found from the binaries, and lintian finds no error and no
# warning.
set -euo pipefail
build=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >/dev/null
deb=$(ls "$work"/vantelo_*.deb)

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libnettle8 libmuparser2v5 libtomlplusplus3 qt6-qpa-plugins; do
  grep -q "$lib" <<<"$depends" || { echo "FAIL: Depends lacks $lib: $depends"; exit 1; }
done

# The translations, the viewer's and the tools'.
contents=$(dpkg-deb -c "$deb")
for qm in vantelo_en.qm vantelo-tools_en.qm; do
  grep -q "/usr/share/vantelo/translations/$qm\$" <<<"$contents" ||
    { echo "FAIL: the package lacks $qm"; exit 1; }
done

status=0
report=$(lintian --fail-on error,warning "$deb" 2>&1) || status=$?
grep -v '^running with root privileges' <<<"$report" || true
[ "$status" -eq 0 ] || { echo "FAIL: lintian found errors or warnings"; exit 1; }
echo "package $(basename "$deb"): $(stat -c %s "$deb") bytes, lintian clean"
