#!/usr/bin/env bash
# Installs the project into a temporary prefix, moves the tree elsewhere and
# checks that it is whole and works from there: the viewer beside its book,
# the tools, the desktop files, the icons and the manual pages.
set -euo pipefail
build=$1
app_id=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/first" >/dev/null
# The tree must not depend on where it was installed.
mv "$work/first" "$work/moved"
prefix=$work/moved
cd "$prefix"

fail() {
  echo "FAIL: $*"
  exit 1
}

# Exactly these files: no test, benchmark or build-time tool slips in.
expected=$(
  cat <<LIST
bin/vantelo
bin/vantelo-book
bin/vantelo-sim
libexec/vantelo/vantelo
libexec/vantelo/vemudz68.oco
share/applications/$app_id.desktop
share/doc/vantelo/changelog.gz
share/doc/vantelo/copyright
share/doc/vantelo/models.md
share/icons/hicolor/128x128/apps/$app_id.png
share/icons/hicolor/16x16/apps/$app_id.png
share/icons/hicolor/256x256/apps/$app_id.png
share/icons/hicolor/32x32/apps/$app_id.png
share/icons/hicolor/48x48/apps/$app_id.png
share/icons/hicolor/64x64/apps/$app_id.png
share/icons/hicolor/scalable/apps/$app_id.svg
share/man/man1/vantelo-book.1.gz
share/man/man1/vantelo-sim.1.gz
share/man/man1/vantelo.1.gz
share/man/ru/man1/vantelo-book.1.gz
share/man/ru/man1/vantelo-sim.1.gz
share/man/ru/man1/vantelo.1.gz
share/metainfo/$app_id.metainfo.xml
share/vantelo/models/bouncing_ball.toml
share/vantelo/models/coupled_pendulums.toml
share/vantelo/models/damped_driven.toml
share/vantelo/models/drag_projectile.toml
share/vantelo/models/kepler.toml
share/vantelo/models/pendulum.toml
share/vantelo/models/predator_prey.toml
share/vantelo/models/projectile.toml
share/vantelo/models/rlc.toml
share/vantelo/translations/vantelo-tools_en.qm
share/vantelo/translations/vantelo_en.qm
LIST
)
actual=$(find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort)
diff <(echo "$expected" | LC_ALL=C sort) <(echo "$actual") || fail "the installed files differ (< expected, > installed)"

# The viewer looks for its book beside its own executable, which a link in
# bin/ leads to.
[ -L bin/vantelo ] || fail "bin/vantelo is not a link"
viewer=$(readlink -f bin/vantelo)
[ "$viewer" = "$prefix/libexec/vantelo/vantelo" ] || fail "bin/vantelo leads to $viewer"
[ -x "$viewer" ] || fail "the viewer is not executable"
book=$(dirname "$viewer")/vemudz68.oco
title=$(bin/vantelo-book text "$book" | sed -n 1p)
[ "$title" = "Моделирование физических и технических систем" ] ||
  fail "the installed book does not open with the viewer's password: '$title'"

# The tools run from the prefix.
for tool in vantelo-sim vantelo-book; do
  bin/$tool --help >/dev/null || fail "$tool --help"
done
out=$(bin/vantelo-sim 3 --ticks 5 --print Text5)
grep -qx 'ticks=5' <<<"$out" || fail "vantelo-sim ran: $out"
out=$(bin/vantelo-sim --model share/vantelo/models/projectile.toml --print L)
grep -qx 'finished=1' <<<"$out" || fail "the installed projectile model ran: $out"
# They find their translations in the tree: the tools' own and the viewer's.
out=$(env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=en_US.UTF-8 bin/vantelo-sim --help | sed -n 1p)
[[ $out == "Usage: vantelo-sim "* ]] || fail "vantelo-sim --help in English: $out"
out=$(env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=en_US.UTF-8 \
  bin/vantelo-sim --model share/vantelo/models/projectile.toml --set nothing=1 2>&1) || true
[[ $out == *"the model has no parameter"* ]] || fail "a model's error in English: $out"

desktop-file-validate "share/applications/$app_id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "share/metainfo/$app_id.metainfo.xml" ||
  fail "appstreamcli validate"

# Every icon is the size its folder says (width and height from the PNG header).
for png in share/icons/hicolor/*x*/apps/*.png; do
  size=${png#share/icons/hicolor/}
  size=${size%%/*}
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "${w}x${h}" = "$size" ] || fail "$png is ${w}x${h}"
done

# The manual pages: man reads them without a warning, and each tool's page
# names the options and exit codes its --help names, no more and no fewer.
options() { grep -oE -- '(^|[^[:alnum:]-])--?[a-z][a-z-]*' | grep -oE -- '--?[a-z][a-z-]*' | LC_ALL=C sort -u; }
codes() { grep -oE '(^|[ ;:,])[0-9]+( |$)' | tr -dc '0-9\n' | LC_ALL=C sort -u; }
for page in share/man/man1/*.1.gz share/man/ru/man1/*.1.gz; do
  text=$(MANWIDTH=200 man --warnings -E UTF-8 -l "$page" 2>"$work/warnings")
  [ ! -s "$work/warnings" ] || fail "$page: $(cat "$work/warnings")"
  tool=$(basename "$page" .1.gz)
  [ "$tool" != vantelo ] || continue
  help=$(bin/$tool --help)
  # The options section, up to the next heading.
  section() { awk -v h="$1" '$0 ~ "^(" h ")$" {on = 1; next} /^[^ ]/ {on = 0} on'; }
  diff <(options <<<"$help") <(section 'OPTIONS|ПАРАМЕТРЫ' <<<"$text" | options) ||
    fail "$page: the options differ from $tool --help (< help, > page)"
  diff <(sed -n '/^\(Exit codes\|Код выхода\):/,$p' <<<"$help" | codes) \
    <(section 'EXIT STATUS|КОД ВЫХОДА' <<<"$text" | grep -oE '^ +[0-9]+( |$)' | codes) ||
    fail "$page: the exit codes differ from $tool --help (< help, > page)"
done
echo "installed tree checked: $(wc -l <<<"$actual") files"
