#!/usr/bin/env bash
# Builds one libFuzzer target (clang, with AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-sanitizers/ and runs it for SECONDS on
# its seed corpus; new inputs it finds go to build-sanitizers/corpus/TARGET, a
# crash or a timeout to build-sanitizers/findings/TARGET/ (and the run fails).
# Usage: scripts/fuzz.sh TARGET SECONDS [LIBFUZZER OPTIONS...]
#   TARGET: rtf_parse (fast), rtf_document (slow: parse, build, layout),
#           sealed_open, number_text, example_link, model_file
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 2 ]; then
  sed -n '2,8p' "$0" >&2
  exit 2
fi
target=$1
seconds=$2
shift 2

# The seeds of each target, and what bounds its inputs.
options=(-max_total_time="$seconds" -print_final_stats=1 -rss_limit_mb=2048)
case $target in
rtf_parse)
  seeds=(tests/book/fixtures fuzz/corpus/rtf build-sanitizers/seeds/rtf)
  options+=(-dict=fuzz/rtf.dict -max_len=65536 -timeout=10)
  ;;
rtf_document)
  # Layout is slow: small inputs, and any one taking over 10 s is a finding.
  seeds=(tests/book/fixtures fuzz/corpus/rtf build-sanitizers/seeds/rtf)
  options+=(-dict=fuzz/rtf.dict -max_len=8192 -timeout=10)
  ;;
sealed_open)
  seeds=(fuzz/corpus/sealed)
  options+=(-max_len=8192 -timeout=10)
  ;;
number_text)
  seeds=(fuzz/corpus/number)
  options+=(-max_len=64 -timeout=10)
  ;;
example_link)
  seeds=(fuzz/corpus/link)
  options+=(-max_len=512 -timeout=10)
  ;;
model_file)
  # Reading, compiling and a few steps of each model.
  seeds=(data/models fuzz/corpus/model)
  options+=(-dict=fuzz/model.dict -max_len=4096 -timeout=10)
  ;;
*)
  echo "fuzz.sh: unknown target '$target'" >&2
  exit 2
  ;;
esac

scripts/configure-sanitizers.sh
cmake --build build-sanitizers --parallel "$(nproc)" --target "${target}_fuzzer"
case $target in
rtf_*)
  # The hostile shapes of the tests and benchmark, made by the same code.
  cmake --build build-sanitizers --parallel "$(nproc)" --target hostile_seeds
  build-sanitizers/fuzz/hostile_seeds build-sanitizers/seeds/rtf
  ;;
esac

corpus=build-sanitizers/corpus/$target
findings=build-sanitizers/findings/$target
mkdir -p "$corpus" "$findings"
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
exec "build-sanitizers/fuzz/${target}_fuzzer" "${options[@]}" -artifact_prefix="$findings/" "$@" \
  "$corpus" "${seeds[@]}"
