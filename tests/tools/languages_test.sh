#!/usr/bin/env bash
# Both tools speak the desktop's language: English under an English locale,
# and under the C locale the Russian they have always printed, byte for byte.
#   languages_test.sh SIM BOOK
set -uo pipefail
sim=$1
book=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# speak english|c COMMAND...: the command under an English or the C locale
# and no other language setting.
speak() {
  local setting=LC_ALL=C
  [ "$1" = english ] && setting=LANG=en_US.UTF-8
  shift
  env -u LC_ALL -u LC_MESSAGES -u LANG -u LANGUAGE "$setting" "$@"
}

# expect LINE FILE: FILE has LINE, whole.
expect() {
  grep -qxF -- "$1" "$2" || fail "no line '$1' in: $(cat "$2")"
}

# A mistake on the command line, the help, a model file's error (the models'
# texts come from the viewer's catalogue) and a message of an example.
printf '[state]\nx = "1 +"\n[derivatives]\nx = "1"\n[run]\nstep = 0.1\n' >"$work/broken.toml"
for language in english c; do
  speak $language "$sim" 3 --slider 200 >/dev/null 2>"$work/$language.usage"
  [ $? = 2 ] || fail "$language: a bad --slider does not exit 2"
  speak $language "$sim" --help >"$work/$language.help" || fail "$language: --help"
  speak $language "$sim" --model "$work/broken.toml" 2>"$work/$language.model"
  [ $? = 2 ] || fail "$language: a broken model does not exit 2"
  speak $language "$sim" 3 --set Text4=abc --ticks 1 >"$work/$language.run" ||
    fail "$language: example 3 with a bad angle"
done

expect 'vantelo-sim: --slider: a whole number from 0 to 100 is needed, not "200"' "$work/english.usage"
expect 'Usage: vantelo-sim N [--set BOX=TEXT]... [--slider P] [--no-select]' "$work/english.help"
expect '       vantelo-sim --model FILE [--set NAME=NUMBER]... [--ticks K | --until T]' \
  "$work/english.help"
expect "vantelo-sim: $work/broken.toml:2:9: the expression breaks off: a number, a name or a parenthesis is missing" \
  "$work/english.model"
expect 'message: Dadeza | Enter the data correctly' "$work/english.run"

expect 'vantelo-sim: --slider: нужно целое число от 0 до 100, а не "200"' "$work/c.usage"
expect 'Запуск: vantelo-sim N [--set ОКНО=ТЕКСТ]... [--slider P] [--no-select]' "$work/c.help"
expect '2 - ошибка в командной строке или файл --csv, --png нельзя открыть для записи.' "$work/c.help"
expect '       vantelo-sim --model ФАЙЛ [--set ИМЯ=ЧИСЛО]... [--ticks K | --until T]' "$work/c.help"
expect "vantelo-sim: $work/broken.toml:2:9: выражение оборвалось: не хватает числа, имени или скобки" \
  "$work/c.model"
expect 'message: Dadeza | Введите правильно данные' "$work/c.run"
# Nothing of the other language slips in.
# (Cyrillic letters are the UTF-8 sequences that start with 0xD0 or 0xD1.)
LC_ALL=C grep -q $'[\xd0\xd1]' "$work"/english.* && fail "Russian under an English locale"
grep -q 'needed\|Usage' "$work"/c.* && fail "English under the C locale"

# vantelo-book speaks English itself; the viewer's reasons it prints follow
# the language.
printf '{\\rtf1 {\\field{\\*\\fldinst HYPERLINK "vantelo:example/99"}{\\fldrslt a}}\\par\n{\\field{\\*\\fldinst HYPERLINK "vantelo:model/a.toml"}{\\fldrslt b}}\\par}\n' \
  >"$work/links.rtf"
speak english "$book" check "$work/links.rtf" >"$work/english.check"
[ $? = 6 ] || fail "check of bad links does not exit 6"
expect 'BAD  there is no example “99”: an example’s number is 0 to 8' "$work/english.check"
expect 'BAD  a model’s name is Latin letters, digits, “_” and “-”, not “a.toml”' "$work/english.check"
speak c "$book" check "$work/links.rtf" >"$work/c.check"
expect 'BAD  нет примера «99»: номер примера — от 0 до 8' "$work/c.check"
expect 'BAD  имя модели — латинские буквы, цифры, «_» и «-», а не «a.toml»' "$work/c.check"
for language in english c; do
  speak $language "$book" 2>"$work/$language.book"
  expect 'vantelo-book: no command given' "$work/$language.book"
done
echo "both tools in English and in Russian"
