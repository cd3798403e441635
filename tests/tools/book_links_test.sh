#!/usr/bin/env bash
# The sample book's links end to end: every link checks out, every example link
# runs headless without a complaint, and the figures the book quotes are what
# the runs show. Usage: book_links_test.sh VANTELO_BOOK VANTELO_SIM BOOK_FILE FIXTURES_DIR
set -uo pipefail
book_tool=$1 sim=$2 book=$3 fixtures=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8 LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

"$book_tool" check "$book" >"$work/check" 2>"$work/err" || fail "check of the sample book: exit $?"
grep -q "^BAD" "$work/check" && fail "bad links: $(grep -A1 '^BAD' "$work/check")"
grep -q "^way back to the book: example_0 example_1 example_2 example_3 example_4 example_5 example_6 example_7 example_8$" \
  "$work/check" || fail "a section bookmark is missing: $(grep '^way back' "$work/check")"
links=$(grep -o 'vantelo:example/[^ ]*' "$work/check")
[ "$(echo "$links" | wc -l)" -ge 18 ] || fail "fewer than two links per example"
for n in 0 1 2 3 4 5 6 7 8; do
  # Not a pipe: grep -q leaves at the first match, and pipefail would take
  # the writer's broken pipe for a missing link.
  grep -q "^vantelo:example/$n" <<<"$links" || fail "no link to example $n"
done

# Every sample model has its link, and each checked out above (the file is
# found beside the book, reads, and has the link's parameters).
for model in pendulum damped_driven drag_projectile kepler predator_prey rlc bouncing_ball \
  coupled_pendulums projectile; do
  grep -q "^ok   модель $model\b" "$work/check" || fail "no good link to model $model"
done

# Every link sets up a run that starts without a message.
for link in $links; do
  "$sim" --link "$link" --ticks 20 >"$work/out" 2>"$work/err" || fail "$link: exit $?"
  grep -q "^message:" "$work/out" && fail "$link: $(grep '^message:' "$work/out")"
  grep -q "^Timer2.Enabled=1" "$work/out" || fail "$link: not running"
done

# A book written in LibreOffice with one bad link: the check names it and fails.
"$book_tool" check "$fixtures/libreoffice_links.rtf" >"$work/lo" 2>&1
rc=$?
[ $rc = 6 ] || fail "check of a book with a bad link: exit $rc"
[ "$(grep -c '^BAD' "$work/lo")" = 1 ] || fail "bad links of the LibreOffice book: $(cat "$work/lo")"
grep -q "^ok   bookmark example_3$" "$work/lo" || fail "the LibreOffice book's contents link"

# A link to a place the book does not have.
printf '{\\rtf1\\ansi {\\field{\\*\\fldinst HYPERLINK \\\\l "nowhere"}{\\fldrslt Contents}}\\par}' >"$work/broken.rtf"
"$book_tool" check "$work/broken.rtf" >"$work/broken" 2>&1
rc=$?
[ $rc = 6 ] || fail "check of a book with a broken contents link: exit $rc"
grep -q "^BAD  no bookmark nowhere$" "$work/broken" || fail "broken contents link: $(cat "$work/broken")"

# Links the viewer never opens: each one BAD, its target printed escaped;
# also the viewer's own links, and what a verdict quotes of a link.
cat >"$work/hostile.rtf" <<'RTF'
{\rtf1\ansi
{\field{\*\fldinst HYPERLINK "file:///usr/bin/xterm"}{\fldrslt a}}\par
{\field{\*\fldinst HYPERLINK "-e xterm"}{\fldrslt b}}\par
{\field{\*\fldinst HYPERLINK "evil.sh"}{\fldrslt c}}\par
{\field{\*\fldinst HYPERLINK "https://example.org/\'1b[2J"}{\fldrslt d}}\par
{\field{\*\fldinst HYPERLINK "https://example.org/"}{\fldrslt e}}\par
{\field{\*\fldinst HYPERLINK "vantelo:example/3?Alfa0=\'1b[2J"}{\fldrslt f}}\par
{\field{\*\fldinst HYPERLINK "vantelo:model/pendulum?angle=%1b[2J"}{\fldrslt g}}\par}
RTF
"$book_tool" check "$work/hostile.rtf" >"$work/hostile" 2>&1
rc=$?
[ $rc = 6 ] || fail "check of a book with hostile links: exit $rc"
[ "$(grep -c '^BAD  never opened' "$work/hostile")" = 5 ] || fail "hostile links: $(cat "$work/hostile")"
grep -q '^BAD  .*%-запись в «angle=%1b\[2J»' "$work/hostile" || fail "model link: $(cat -v "$work/hostile")"
grep -q 'scheme file: is never opened' "$work/hostile" || fail "file link: $(cat "$work/hostile")"
grep -q 'https://example.org/\\x1b\[2J' "$work/hostile" || fail "escape not shown escaped: $(cat -v "$work/hostile")"
grep -q "$(printf '\033')" "$work/hostile" && fail "an escape character reached the terminal"
grep -q "^--   opens outside the viewer, after a question$" "$work/hostile" || fail "web link: $(cat "$work/hostile")"
grep -q "^7 links: 1 to examples, 1 to models, 0 within the book, 5 outside; 6 bad$" "$work/hostile" ||
  fail "refused links counted where they lead: $(tail -1 "$work/hostile")"

# within X LOW HIGH
within() {
  awk -v x="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(x + 0 >= lo + 0 && x + 0 <= hi + 0) }'
}
value() {
  grep -m1 "^$1=" "$2" | cut -d= -f2-
}

# The figures of the book: link, ticks, name, low, high.
while read -r link ticks name low high; do
  "$sim" --link "$link" --ticks "$ticks" --print "$name" >"$work/out" 2>/dev/null
  got=$(value "$name" "$work/out")
  within "$got" "$low" "$high" || fail "$link: $name = $got, the book says $low..$high"
done <<'FIGURES'
vantelo:example/0?start=1 100000 Text5 11.115 11.125
vantelo:example/0?slider=20&start=1 100000 Text5 33.335 33.345
vantelo:example/3?Alfa0=30&start=1 100000 Text6 3541.5 3542.5
vantelo:example/3?Alfa0=60&start=1 100000 Text6 3534.5 3535.5
vantelo:example/3?Alfa0=45&start=1 100000 Text6 4086.5 4087.5
vantelo:example/4?start=1 100000 Text5 2.8555 2.8565
vantelo:example/4?slider=100&start=1 100000 Text5 1.0715 1.0725
vantelo:example/5?Alfa0=4&start=1 3000 DY(2) 4.995 5.005
vantelo:example/5?Alfa0=2&start=1 3000 DY(0) 0.115 0.125
vantelo:example/2?slider=70&start=1 1000 R12 2.95e12 3.05e12
vantelo:example/7?start=1 2000 VX1 -2.455 -2.445
FIGURES

# The motor on resonance: how far it swings in the first and the second ten
# seconds. Friction 0.1 does not stop the growth; 0.45 does.
swing() {
  "$sim" --link "$1" --ticks 4000 --csv "$work/swing.csv" --print X2 >/dev/null 2>&1
  awk -F, 'NR > 1 { x = $2 < 0 ? -$2 : $2; if ($1 <= 2000) { if (x > a) a = x } else if (x > b) b = x }
           END { print a, b }' "$work/swing.csv"
}
read -r first second <<<"$(swing 'vantelo:example/1?start=1')"
within "$first" 1.855 1.865 && within "$second" 3.74 3.75 || fail "friction 0.1: swing $first, $second"
read -r first second <<<"$(swing 'vantelo:example/1?Alfa0=0.45&start=1')"
within "$second" 0 0.0165 || fail "friction 0.45: swing $first, $second"

[ "$failures" -eq 0 ] && echo "all passed"
exit "$failures"
