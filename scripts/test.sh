#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds Vantelo and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
cd build
ctest --output-on-failure -j2 --timeout 300 "$@"
