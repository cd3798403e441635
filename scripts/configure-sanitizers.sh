#!/usr/bin/env bash
# Configures build-sanitizers/: clang with AddressSanitizer and
# UndefinedBehaviorSanitizer (a report ends the program), the code also
# instrumented for libFuzzer, so that one build serves both
# scripts/check-sanitizers.sh and scripts/fuzz.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --clang
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# -O1: the sanitizers' own advice, and a third less build time than -O2.
cmake -S . -B build-sanitizers -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$sanitize -fsanitize=fuzzer-no-link" -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitize" \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DVANTELO_BUILD_BENCHMARKS=OFF \
  -DVANTELO_BUILD_FUZZERS=ON >/dev/null
