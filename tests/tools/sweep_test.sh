#!/usr/bin/env bash
# End-to-end checks of vantelo-sim's sweeps: sweep_test.sh SIM CASE
set -uo pipefail
sim=$1
case_name=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# field ROW N: the N-th comma-separated field of a row without quoted commas.
field() {
  echo "$1" | cut -d, -f"$2"
}

export LC_ALL=C.UTF-8 LANG=C.UTF-8

case $case_name in
complementary_angles)
  "$sim" 3 --sweep Text4=10:80:5 --print Text6 >"$work/out" || fail "exit $?"
  [ "$(head -1 "$work/out")" = 'Text4,Text6,message' ] || fail "header $(head -1 "$work/out")"
  [ "$(wc -l <"$work/out")" = 16 ] || fail "$(cat "$work/out")"
  # The range shown in Text6 for each angle.
  declare -A range
  while IFS=, read -r angle text6 message; do
    [ -z "$message" ] || fail "angle $angle: $message"
    range[$angle]=$text6
  done < <(tail -n +2 "$work/out")
  for angle in 10 15 20 25 30 35 40; do
    a=${range[$angle]} b=${range[$((90 - angle))]}
    # Equal within a step: the shell moves at most 200 m/s * 0.05 s per step.
    awk -v a="$a" -v b="$b" 'BEGIN { d = a - b; exit !(d < 10 && d > -10) }' ||
      fail "angles $angle and $((90 - angle)): $a and $b"
    # Against v^2 sin 2a / g, the shell lands within a step beyond it.
    awk -v a="$a" -v deg="$angle" 'BEGIN {
      exact = 200 * 200 * sin(2 * deg * 3.141592654 / 180) / 9.8
      exit !(a >= exact && a <= exact + 10) }' || fail "angle $angle: range $a"
  done
  ;;
shards_concatenate)
  args=(3 --sweep Text4=10:80:5 --sweep Slider1=40:60:10 --print T,Text5,Text6)
  "$sim" "${args[@]}" >"$work/whole" || fail "exit $?"
  [ "$(wc -l <"$work/whole")" = 46 ] || fail "not 45 runs and a header"
  for n in 2 4 7; do
    : >"$work/joined"
    for k in $(seq 1 $n); do
      "$sim" "${args[@]}" --shard "$k/$n" --jobs 1 --csv "$work/part$k" || fail "shard $k/$n"
      cat "$work/part$k" >>"$work/joined"
    done
    cmp -s "$work/whole" "$work/joined" || fail "$n shards differ: $(diff "$work/whole" "$work/joined")"
  done
  ;;
row_equals_single_run)
  "$sim" 3 --sweep Text4=25:35:5 --print T,X2,Text5,Text6 >"$work/out" || fail "exit $?"
  "$sim" 3 --set Text4=30 --print T,X2,Text5,Text6 >"$work/single" || fail "exit $?"
  expected="30,$(grep -E '^(T|X2|Text5|Text6)=' "$work/single" | cut -d= -f2- | paste -sd,),"
  [ "$(sed -n 3p "$work/out")" = "$expected" ] || fail "$(sed -n 3p "$work/out") != $expected"
  ;;
messages_and_picture)
  # A speed of 0 m/s makes a scale zero: that run does not start, and its row says so.
  "$sim" 3 --sweep Slider1=0:20:10 --print Text6 --png "$work/sweep.png" >"$work/out" ||
    fail "exit $?"
  [ "$(sed -n 2p "$work/out" | grep -c ',Dadeza | Введите правильно данные$')" = 1 ] || fail "$(cat "$work/out")"
  [ "$(sed -n 3p "$work/out" | cut -d, -f3)" = '' ] || fail "$(cat "$work/out")"
  [ "$(head -c 4 "$work/sweep.png" | tail -c 3)" = PNG ] || fail "no PNG"
  ;;
flat_memory)
  # Rows are written as their runs end, in the sweep's order for any number of
  # threads: the peak memory of 100000 runs is that of 1000 (holding the rows
  # would take some 20 MB more), and the tables of one and two threads match.
  peak() { # the peak resident memory in KB of COMMAND...
    /usr/bin/time -f %M -o "$work/peak" "$@" || fail "exit $? of $*"
    cat "$work/peak"
  }
  # Under AddressSanitizer freed memory waits in a quarantine of 256 MB.
  export ASAN_OPTIONS=${ASAN_OPTIONS:-}:quarantine_size_mb=0:thread_local_quarantine_size_kb=0
  small=$(peak "$sim" 3 --sweep Text4=0:999:1 --ticks 0 --jobs 2 --csv "$work/small.csv")
  for jobs in 1 2; do
    big=$(peak "$sim" 3 --sweep Text4=0:99999:1 --ticks 0 --jobs $jobs --csv "$work/big$jobs.csv")
    [ "$big" -lt $((small + 8000)) ] || fail "jobs $jobs: peak $big KB against $small KB"
  done
  [ "$(wc -l <"$work/big1.csv")" = 100001 ] || fail "not 100000 rows"
  cmp -s "$work/big1.csv" "$work/big2.csv" || fail "one and two threads differ"
  ;;
tiny_and_huge_ranges)
  # Values that differ in their last bits only, or span the doubles: the
  # picture is drawn, and soon.
  for range in 1e17:1.00000000000000016e17:16 -1e308:1e308:1e308 0:1e-300:1e-301 \
    -1.7e308:1.7e308:1.7e308; do
    timeout 60 "$sim" 3 --sweep "Text4=$range" --print Text4 --png "$work/p.png" >"$work/out" ||
      fail "$range: exit $?"
    [ "$(head -c 4 "$work/p.png" | tail -c 3)" = PNG ] || fail "$range: no PNG"
  done
  ;;
bad_arguments)
  while IFS= read -r args; do
    eval "set -- $args"
    "$sim" "$@" >"$work/out" 2>"$work/err"
    rc=$?
    [ $rc = 2 ] || fail "exit $rc for: $args"
    [ "$(wc -l <"$work/err")" = 1 ] || fail "stderr for: $args: $(cat "$work/err")"
    [ ! -s "$work/out" ] || fail "output for: $args"
  done <<'LIST'
3 --sweep Text4
3 --sweep Text2=1:2:1
3 --sweep Text4=1:2
3 --sweep Text4=1:x:1
3 --sweep Text4=1:5:0
3 --sweep Text4=5:1:1
3 --sweep Text4=1:1e12:1e-3
3 --sweep Slider1=0:100:0.5
3 --sweep Slider1=90:120:10
3 --sweep Text4=1:5:1 --shard 3/2
3 --sweep Text4=1:5:1 --shard 0/2
3 --sweep Text4=1:5:1 --shard 1
3 --shard 1/2
3 --sweep Text4=1:5:1 --jobs 0
3 --sweep Text4=1:100000:1 --sweep Text5=1:10000:1
LIST
  ;;
*)
  fail "unknown case $case_name"
  ;;
esac
