#!/usr/bin/env bash
# End-to-end checks of vantelo-sim: sim_test.sh SIM CASE
set -uo pipefail
sim=$1
case_name=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# value NAME FILE: the text after "NAME=" on its line.
value() {
  grep -m1 "^$1=" "$2" | cut -d= -f2-
}

# within X LOW HIGH: LOW <= X <= HIGH, numbers with ".".
within() {
  awk -v x="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(x + 0 >= lo + 0 && x + 0 <= hi + 0) }'
}

export LC_ALL=C.UTF-8 LANG=C.UTF-8

case $case_name in
zeno_meeting)
  "$sim" 0 --print TT,X1,X2,Text5 >"$work/out" || fail "exit $?"
  [ "$(value Timer2.Enabled "$work/out")" = 0 ] || fail "the race did not end"
  # Achilles 100 m behind at 10 m/s, the tortoise at 1 m/s: 100/9 s.
  within "$(value Text5 "$work/out")" 11.1111 11.1212 || fail "meeting time $(value Text5 "$work/out")"
  x1=$(value X1 "$work/out") x2=$(value X2 "$work/out")
  within "$x2" "$x1" 1e9 || fail "Achilles not ahead: $x2 <= $x1"
  ;;
projectile_range)
  "$sim" 3 --print Text5,Text6 >"$work/out" || fail "exit $?"
  # 200 m/s at 45 degrees, g = 9.8: 28.86 s and 4081.6 m, to within a step.
  within "$(value Text5 "$work/out")" 28.81 28.87 || fail "flight time $(value Text5 "$work/out")"
  within "$(value Text6 "$work/out")" 4081.6 4088.8 || fail "range $(value Text6 "$work/out")"
  ;;
brachistochrone_race)
  "$sim" 4 --print Text5,X2,X3 >"$work/out" || fail "exit $?"
  [ "$(value Timer2.Enabled "$work/out")" = 0 ] || fail "the race did not end"
  # The straight chute from rest: sqrt(2 L / (g sin a)) = 2.848 s, to within a step.
  within "$(value Text5 "$work/out")" 2.848 2.857 || fail "time $(value Text5 "$work/out")"
  within "$(value X3 "$work/out")" 9 1e9 || fail "the curve's ball short of 9 m"
  ;;
numbers_whatever_the_locale)
  LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8 "$sim" 3 --ticks 10 --print T,Text5 >"$work/out" ||
    fail "exit $?"
  # The variables with a point and 17 digits, the boxes as the user reads them.
  [ "$(value T "$work/out")" = 0.49999999999999994 ] || fail "T=$(value T "$work/out")"
  [ "$(value Text5 "$work/out")" = 0,45 ] || fail "Text5=$(value Text5 "$work/out")"
  ;;
bad_input_message)
  LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8 "$sim" 3 --set Text4=0.5.5 >"$work/out" || fail "exit $?"
  [ "$(value ticks "$work/out")" = 0 ] || fail "it ran"
  [ "$(grep -c '^message: ' "$work/out")" = 1 ] || fail "not one message"
  grep -qx 'message: Dadeza | Введите правильно данные' "$work/out" || fail "$(cat "$work/out")"
  # A point is taken for the locale's comma.
  LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8 "$sim" 3 --set Text4=45.5 --ticks 1 --print ALF \
    >"$work/out" || fail "exit $?"
  ! grep -q '^message: ' "$work/out" || fail "$(cat "$work/out")"
  within "$(value ALF "$work/out")" 0.7941248097 0.7941248098 || fail "$(cat "$work/out")"
  ;;
escapes_keep_values_on_one_line)
  "$sim" 5 --ticks 0 --print Text2,Text3 >"$work/out" || fail "exit $?"
  grep -q '^Text2=.*0\. \\r\\nИтого' "$work/out" || fail "line breaks not escaped"
  [ "$(grep -vc '^message: ' "$work/out")" = 4 ] || fail "$(cat "$work/out")"
  ;;
no_select)
  "$sim" 3 --no-select --ticks 0 --print ExampleNo,VX2,Text3 >"$work/out" || fail "exit $?"
  [ "$(value ExampleNo "$work/out")" = 0 ] || fail "an entry was selected"
  [ "$(value VX2 "$work/out")" = 10 ] || fail "VX2=$(value VX2 "$work/out")"
  ;;
csv_and_png)
  "$sim" 2 --ticks 5 --print 'X2,Y(3),Text3' --csv "$work/run.csv" --png "$work/run.png" \
    >"$work/out" || fail "exit $?"
  [ "$(wc -l <"$work/run.csv")" = 6 ] || fail "$(cat "$work/run.csv")"
  [ "$(head -1 "$work/run.csv")" = 'tick,X2,Y(3),Text3' ] || fail "header $(head -1 "$work/run.csv")"
  last=$(tail -1 "$work/run.csv")
  [ "$last" = "5,$(value X2 "$work/out"),$(value X2 "$work/out"),2" ] || fail "row $last"
  [ "$(head -c 4 "$work/run.png" | tail -c 3)" = PNG ] || fail "no PNG"
  ;;
quiet_stderr)
  # Where XDG_RUNTIME_DIR is unset, as under cron, Qt would say so on stderr;
  # the tool's stderr is its own, so a good run leaves it empty.
  env -u XDG_RUNTIME_DIR "$sim" 2 --ticks 5 --print X2 --png "$work/run.png" >"$work/out" \
    2>"$work/err" || fail "exit $?"
  [ ! -s "$work/err" ] || fail "stderr: $(cat "$work/err")"
  env -u XDG_RUNTIME_DIR "$sim" 3 --sweep Text4=10:20:10 --print Text6 --png "$work/sweep.png" \
    >"$work/out" 2>"$work/err" || fail "sweep exit $?"
  [ ! -s "$work/err" ] || fail "sweep stderr: $(cat "$work/err")"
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

12
-1
x
+3
' 3'
'3 '
3 4
3 --ticks
3 --ticks -5
3 --ticks 1.5
3 --ticks 5 --steps 5
3 --slider 101
3 --set Text2=x
3 --set Text4
3 --print X9
3 --print 'Y(22)'
3 --print X2,
3 --csv /nonexistent/dir/f.csv
3 --frobnicate
--link vantelo:example/12
--link 'vantelo:example/3?slider=101'
--link
3 --link vantelo:example/3
--link vantelo:example/3 --set Text4=30
LIST
  ;;
*)
  fail "unknown case $case_name"
  ;;
esac
