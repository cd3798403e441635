#!/usr/bin/env bash
# Builds the whole test suite with AddressSanitizer and UndefinedBehaviorSanitizer
# (clang) into build-sanitizers/ and runs it. A report of either ends the test
# that made it with a failure; leaks are suppressed only inside the system
# libraries named in scripts/sanitizers/lsan.supp.
# Usage: scripts/check-sanitizers.sh [CTEST ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/configure-sanitizers.sh
cmake --build build-sanitizers --parallel "$(nproc)"

supp=$PWD/scripts/sanitizers/lsan.supp
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1
export LSAN_OPTIONS=suppressions=$supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd build-sanitizers
ctest --output-on-failure -j2 --timeout 600 "$@"
