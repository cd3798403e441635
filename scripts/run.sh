#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds Vantelo and starts the viewer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
exec build/app/vantelo "$@"
