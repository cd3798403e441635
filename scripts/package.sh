#!/usr/bin/env bash
# Builds the Debian package as a release is built: in its own folder
# (build-deb/), with Debian's compiler and linker flags, hardening included,
# without tests or benchmarks; then lintian checks it. Prints the package's
# path on the last line.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
# The flags above replace those of a build type; "None" adds none of its own.
cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build-deb
(cd build-deb && rm -f vantelo_*.deb && cpack -G DEB >/dev/null)
deb=$(ls build-deb/vantelo_*.deb)

echo "lintian:"
status=0
report=$(lintian --fail-on error,warning --pedantic --display-info --display-experimental \
  "$deb" 2>&1) || status=$?
grep -v '^running with root privileges' <<<"$report" || true
[ "$status" -eq 0 ] || { echo "lintian found errors or warnings"; exit 1; }
echo "$deb"
