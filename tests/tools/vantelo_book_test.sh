#!/usr/bin/env bash
# vantelo-book end to end: seal and open again, and the exit codes of the
# failures an author meets. Usage: vantelo_book_test.sh PATH/TO/vantelo-book
set -uo pipefail
tool=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
failures=0

# expect CODE DESCRIPTION COMMAND...: the command exits with CODE.
expect() {
  local code=$1 what=$2
  shift 2
  "$@" >stdout.txt 2>stderr.txt
  local got=$?
  if [ "$got" -ne "$code" ]; then
    echo "FAIL: $what: exit $got, expected $code"
    cat stderr.txt
    failures=$((failures + 1))
  fi
}

# A few KB of code page 1251 text with every byte value.
{
  printf '{\\rtf1\\ansi\\ansicpg1251 '
  for i in $(seq 1 100); do printf '\xcc\xee\xe4\xe5\xeb\xe8\xf0\xee\xe2\xe0\xed\xe8\xe5 %d\\par\r\n' "$i"; done
  for i in $(seq 0 255); do printf "\\x$(printf %02x "$i")"; done
  printf '}'
} >book.rtf

expect 0 "seal" "$tool" seal book.rtf book.oco
expect 0 "open" "$tool" open book.oco back.rtf
cmp -s book.rtf back.rtf || { echo "FAIL: the opened text differs"; failures=$((failures + 1)); }
expect 0 "seal with a password" "$tool" seal book.rtf other.oco --password "secret"
expect 0 "open with that password" "$tool" open other.oco other.rtf --password=secret
cmp -s book.rtf other.rtf || { echo "FAIL: the text under another password differs"; failures=$((failures + 1)); }

# The text of a book file is the text of its RTF, Russian letters as UTF-8.
expect 0 "text of the book file" "$tool" text book.oco
mv stdout.txt sealed.txt
expect 0 "text of the RTF" "$tool" text book.rtf
cmp -s sealed.txt stdout.txt || { echo "FAIL: the texts differ"; failures=$((failures + 1)); }
grep -q "^Моделирование 42$" stdout.txt || { echo "FAIL: no Russian paragraph"; failures=$((failures + 1)); }
expect 4 "text with a wrong password" "$tool" text book.oco --password wrong

# Where XDG_RUNTIME_DIR is unset, as under cron, and with a picture that
# cannot be read, Qt would say so on stderr; it stays the tool's own.
printf '{\\rtf1 A{\\pict\\jpegblip 7b7d}B\\par}' >picture.rtf
expect 0 "text without a runtime folder" env -u XDG_RUNTIME_DIR "$tool" text picture.rtf
[ ! -s stderr.txt ] || { echo "FAIL: stderr: $(cat stderr.txt)"; failures=$((failures + 1)); }

expect 4 "wrong password" "$tool" open book.oco x.rtf --password wrong
grep -q "during CryptDecrypt!" stderr.txt || { echo "FAIL: no crypto report"; failures=$((failures + 1)); }
expect 3 "missing input" "$tool" open missing.oco x.rtf
head -c 20 book.oco >short.oco
expect 5 "truncated file" "$tool" open short.oco x.rtf
# A changed first block garbles the header but leaves the padding intact.
{ printf '\xff'; tail -c +2 book.oco; } >damaged.oco
expect 5 "damaged file" "$tool" open damaged.oco x.rtf
[ ! -e x.rtf ] || { echo "FAIL: a failed open wrote its output"; failures=$((failures + 1)); }

cp book.oco keep.oco
ln -s book.oco link.oco
expect 3 "output is the input" "$tool" open book.oco ./book.oco
expect 3 "output links to the input" "$tool" seal book.oco link.oco
cmp -s book.oco keep.oco || { echo "FAIL: the input was changed"; failures=$((failures + 1)); }
expect 2 "unknown command" "$tool" frob book.oco x.rtf
expect 2 "missing file name" "$tool" seal book.rtf

[ "$failures" -eq 0 ] && echo "all passed"
exit "$failures"
