#!/usr/bin/env bash
# End-to-end checks of vantelo-sim --model: model_sim_test.sh SIM MODELS CASE
set -uo pipefail
sim=$1
models=$2
case_name=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

value() {
  grep -m1 "^$1=" "$2" | cut -d= -f2-
}

# close A B REL: |A - B| <= REL * |B|.
close() {
  awk -v a="$1" -v b="$2" -v r="$3" 'BEGIN { d = a - b; if (d < 0) d = -d; m = b < 0 ? -b : b;
    exit !(d <= r * m) }'
}

export LC_ALL=C.UTF-8 LANG=C.UTF-8

case $case_name in
every_sample_runs)
  for model in "$models"/*.toml; do
    "$sim" --model "$model" --ticks 200 --print t >"$work/out" 2>"$work/err" ||
      fail "$model: exit $?: $(cat "$work/err")"
    [ -n "$(value t "$work/out")" ] || fail "$model: no t"
  done
  ;;
projectile_as_the_built_in)
  # Example 3 as a model: its range at 30, 45 and 60 degrees is the built-in's.
  for angle in 30 45 60; do
    "$sim" 3 --set Text4=$angle --print X2 >"$work/built_in" || fail "built-in exit $?"
    "$sim" --model "$models/projectile.toml" --set alpha=$angle --print L,x >"$work/out" ||
      fail "model exit $?"
    [ "$(value finished "$work/out")" = 1 ] || fail "the shell did not land"
    grep -qx 'message: Снаряд (пример 3) | Снаряд упал.' "$work/out" || fail "$(cat "$work/out")"
    built_in=$(awk -v x="$(value X2 "$work/built_in")" 'BEGIN { printf "%.17g", x + 2500 }')
    close "$(value L "$work/out")" "$built_in" 1e-9 ||
      fail "$angle degrees: model $(value L "$work/out"), built-in $built_in"
  done
  ;;
model_file_error)
  printf '[state]\nv = 0\n[derivatives]\nv = "-g * zz"\n[run]\nstep = 1\n' >"$work/bad.toml"
  "$sim" --model "$work/bad.toml" >"$work/out" 2>"$work/err"
  [ $? = 2 ] || fail "exit not 2"
  grep -q "bad.toml:4:7: неизвестное имя «g»" "$work/err" || fail "$(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "printed a report"
  "$sim" --model "$work/missing.toml" 2>"$work/err"
  [ $? = 2 ] || fail "missing file: exit not 2"
  "$sim" --model "$models/pendulum.toml" --set angle=500 2>"$work/err"
  [ $? = 2 ] || fail "angle out of range: exit not 2"
  grep -q 'вне пределов' "$work/err" || fail "$(cat "$work/err")"
  "$sim" --model "$models/pendulum.toml" --print nothing 2>"$work/err"
  [ $? = 2 ] || fail "unknown name: exit not 2"
  ;;
run_fault)
  printf '[state]\nx = 1\n[derivatives]\nx = "1 / (1 - t)"\n[run]\nstep = 0.25\n' >"$work/pole.toml"
  LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8 "$sim" --model "$work/pole.toml" --print t,x \
    >"$work/out" 2>"$work/err"
  [ $? = 1 ] || fail "exit not 1"
  # The fourth step reaches the pole at t = 1 in its last stage; the state
  # stays where the third step left it.
  [ "$(value ticks "$work/out")" = 3 ] || fail "ticks $(value ticks "$work/out")"
  [ "$(value t "$work/out")" = 0.75 ] || fail "t $(value t "$work/out")"
  grep -q 'Модель остановлена: производная x (строка 4) = бесконечность при t = 1 с' \
    "$work/out" || fail "$(cat "$work/out")"
  ;;
until_csv_png_sweep)
  "$sim" --model "$models/rlc.toml" --until 0.01 --print t,q --csv "$work/run.csv" \
    --png "$work/run.png" >"$work/out" || fail "exit $?"
  close "$(value t "$work/out")" 0.01 1e-9 || fail "t $(value t "$work/out")"
  [ "$(head -1 "$work/run.csv")" = "tick,t,q" ] || fail "csv header"
  [ "$(wc -l <"$work/run.csv")" = 101 ] || fail "csv rows $(wc -l <"$work/run.csv")"
  [ "$(head -c 4 "$work/run.png" | tail -c 3)" = PNG ] || fail "not a PNG"
  "$sim" --model "$models/drag_projectile.toml" --sweep alpha=30:60:15 --print x --jobs 2 \
    >"$work/sweep.csv" || fail "sweep exit $?"
  [ "$(head -1 "$work/sweep.csv")" = "alpha,x,message" ] || fail "$(head -1 "$work/sweep.csv")"
  [ "$(wc -l <"$work/sweep.csv")" = 4 ] || fail "sweep rows"
  "$sim" --model "$models/drag_projectile.toml" --sweep L=1:2:1 2>/dev/null
  [ $? = 2 ] || fail "sweep of a name that is no parameter: exit not 2"
  ;;
*)
  fail "unknown case $case_name"
  ;;
esac
echo ok
