#!/usr/bin/env bash
# Both tools against outputs that are not plain new files: a pipe, devices, a
# directory, a missing or read-only folder, a full file system, the same output
# twice. Each case checks the exit code, the message, what is left on disk and
# that the input is untouched.
# Usage: hostile_outputs_test.sh PATH/TO/vantelo-book PATH/TO/vantelo-sim
set -uo pipefail
book=$1
sim=$2
export LC_ALL=C.UTF-8 LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen
dir=$(mktemp -d)
mounted=()
cleanup() {
  for m in "${mounted[@]}"; do umount "$m"; done
  chmod -R u+w "$dir"
  rm -rf "$dir"
}
trap cleanup EXIT
cd "$dir" || exit 1
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# run CODE TEXT DESCRIPTION COMMAND...: exit CODE, and TEXT (if any) on stderr.
run() {
  local code=$1 text=$2 what=$3
  shift 3
  "$@" >out 2>err
  local got=$?
  [ "$got" -eq "$code" ] || fail "$what: exit $got, expected $code: $(cat err)"
  [ -z "$text" ] || grep -qF -- "$text" err || fail "$what: no \"$text\" in: $(cat err)"
  if [ "$code" -ne 0 ]; then
    [ "$(wc -l <err)" -ge 1 ] || fail "$what: no message"
  fi
}

# A small tmpfs of SIZE at DIR, when this runs as root and may mount.
small_fs() {
  mkdir -p "$2"
  if [ "$(id -u)" -eq 0 ] && mount -t tmpfs -o "size=$1" tmpfs "$2" 2>/dev/null; then
    mounted+=("$dir/$2")
    return 0
  fi
  return 1
}

# Big enough to fill the small file system below.
{
  printf '{\\rtf1\\ansi '
  for i in $(seq 1 2000); do printf 'Hello, line %d\\par\n' "$i"; done
  printf '}'
} >book.rtf
"$book" seal book.rtf book.oco || exit 1
cp book.oco book.keep

# Each tool writes through the same rules; one line per tool: the exit codes
# for an output that cannot be opened and for a write that failed, and the
# command with OUT where the output goes.
while IFS='|' read -r tool unusable failed command; do
  [ -n "$tool" ] || continue
  out_run() { # CODE TEXT WHAT OUTPUT
    local code=$1 text=$2 what=$3 output=$4
    # shellcheck disable=SC2086
    run "$code" "$text" "$tool: $what" ${command/OUT/$output}
  }
  exe=$book
  [ "$tool" = sim ] && exe=$sim
  command="$exe $command"

  # A pipe is written into and stays a pipe.
  mkfifo fifo
  cat fifo >from-fifo &
  out_run 0 "" "fifo" fifo
  wait
  [ -p fifo ] || fail "$tool: the fifo was replaced"
  [ -s from-fifo ] || fail "$tool: nothing came through the fifo"
  rm -f fifo from-fifo

  # Character devices stay devices, and a full one is a failed write.
  out_run 0 "" "/dev/null" /dev/null
  [ -c /dev/null ] || fail "$tool: /dev/null is no longer a device"
  out_run "$failed" "No space left on device" "/dev/full" /dev/full
  [ -c /dev/full ] || fail "$tool: /dev/full is no longer a device"

  mkdir folder
  out_run "$unusable" "Is a directory" "a directory" folder
  [ -d folder ] && [ -z "$(ls -A folder)" ] || fail "$tool: the directory changed"
  rmdir folder

  out_run "$unusable" "No such file or directory" "a missing folder" missing/out
  [ ! -e missing ] || fail "$tool: the missing folder was made"

  # A regular file is replaced whole, keeps its mode, and a link to it stays a link.
  echo old >target
  chmod 640 target
  ln -s target link
  out_run 0 "" "a link to a file" link
  [ -L link ] || fail "$tool: the link was replaced"
  [ "$(stat -c %a target)" = 640 ] || fail "$tool: the mode changed"
  [ "$(cat target)" != old ] || fail "$tool: the file was not written"
  rm -f target link

  if small_fs 1m readonly; then
    mount -o remount,ro "$dir/readonly"
  else
    mkdir -p readonly
    chmod 555 readonly
  fi
  if [ "$(id -u)" -ne 0 ] || mountpoint -q readonly; then
    out_run "$unusable" "" "a read-only folder" readonly/out
    [ -z "$(ls -A readonly)" ] || fail "$tool: something was left in the read-only folder"
  fi

  # A full file system: the old file stays as it was, no temporary file is left.
  if small_fs 12k full; then
    head -c 4096 /dev/zero >full/out
    out_run "$failed" "No space left on device" "a full file system" full/out
    [ "$(ls -A full)" = out ] || fail "$tool: left behind on the full disk: $(ls -A full)"
    cmp -s full/out <(head -c 4096 /dev/zero) || fail "$tool: the old file was changed"
  fi
  cmp -s book.oco book.keep || fail "$tool: the input was changed"
  ls -A | grep -q '^\..*\.[A-Za-z0-9]\{6\}$' && fail "$tool: a temporary file was left behind"
done <<LIST
book|3|3|open book.oco OUT
sim|2|1|2 --ticks 40000 --print X1,X2,X3,Y(1),Y(2),Y(3),Y(4),Text3,Text4 --csv OUT
sim|2|1|3 --sweep Text4=30:60:15 --print Text6 --png OUT
LIST

# "-" is standard output.
run 0 "" "book: open to -" "$book" open book.oco -
cmp -s out book.rtf || fail "book: open to - wrote something else"
run 3 "No space left on device" "book: text into a full stdout" sh -c "'$book' text book.oco >/dev/full"
run 3 "No space left on device" "book: open to - on a full stdout" \
  sh -c "'$book' open book.oco - >/dev/full"
run 1 "No space left on device" "sim: report into a full stdout" sh -c "'$sim' 3 --ticks 1 >/dev/full"

# One output named twice would be a mixture of both.
run 2 "" "sim: csv and png the same file" "$sim" 3 --ticks 1 --csv same --png ./same
[ ! -e same ] || fail "sim: the doubly named output was written"
run 2 "" "sim: csv on standard output" "$sim" 3 --ticks 1 --csv -
run 2 "" "sim: png on stdout by name" sh -c "'$sim' 3 --ticks 1 --png /dev/stdout >report"
echo kept >report
run 2 "" "sim: csv into the file stdout goes to" sh -c "'$sim' 3 --ticks 1 --csv report >>report"
[ "$(cat report)" = kept ] || fail "sim: the report file was changed: $(cat report)"

[ "$failures" -eq 0 ] && echo "all passed"
exit "$failures"
