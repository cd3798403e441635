#!/usr/bin/env bash
# Checks the code against the layer table of docs/ARCHITECTURE.md: every
# `#include "folder/..."` of a layer's files and every library in its
# target_link_libraries must be that layer or one it may use (directly or
# through the layers those may use), and its Qt headers and Qt libraries must
# come from the Qt modules its row allows (Core < Gui < Widgets). Tests,
# benchmarks and fuzzers may use anything; product code never uses them.
# Prints every arrow the table does not allow and exits 1 when there is one.
# Usage: scripts/check-layers.sh [SOURCE ROOT]
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"
map=docs/ARCHITECTURE.md
qt_headers=$(pkg-config --variable=includedir Qt6Core 2>/dev/null || echo /usr/include/x86_64-linux-gnu/qt6)

declare -A uses qt
layers=()
# The rows of the table under "| layer | may use | Qt |", up to the first
# line that is not a row.
while IFS='|' read -r _ layer deps level _; do
  layer=$(echo "$layer" | tr -d ' `')
  layers+=("$layer")
  uses[$layer]=$(echo "$deps" | tr -d '`' | tr ',' ' ')
  qt[$layer]=$(echo "$level" | tr -d ' ')
done < <(awk '/^\| layer \| may use \| Qt \|/ { on = 1; getline; next }
              on && /^\|/ { print; next }
              on { exit }' "$map")
if [ ${#layers[@]} -eq 0 ]; then
  echo "check-layers: no layer table in $map" >&2
  exit 1
fi

# What each layer may use: itself and everything reachable through the table.
declare -A allowed
for layer in "${layers[@]}"; do
  reach=" $layer "
  todo=(${uses[$layer]})
  while [ ${#todo[@]} -gt 0 ]; do
    next=${todo[0]}
    todo=("${todo[@]:1}")
    if [[ $reach != *" $next "* ]]; then
      if [ -z "${qt[$next]+set}" ]; then
        echo "check-layers: $layer may use \"$next\", which is not in the table" >&2
        exit 1
      fi
      reach+="$next "
      todo+=(${uses[$next]})
    fi
  done
  allowed[$layer]=$reach
done

rank() {
  case $1 in
    Core) echo 1 ;;
    Gui) echo 2 ;;
    Widgets) echo 3 ;;
    *) echo 9 ;;
  esac
}
# The level a Qt module needs: what it is built on.
module_level() {
  case $1 in
    QtCore | Core) echo Core ;;
    QtGui | Gui | QtSvg | Svg) echo Gui ;;
    QtWidgets | Widgets | QtSvgWidgets | SvgWidgets | QtPrintSupport | PrintSupport) echo Widgets ;;
    *) echo "$1" ;;
  esac
}
# The module of a Qt header such as <QImage>, found in Qt's own include folders.
header_module() {
  local found
  for found in "$qt_headers"/Qt*/"$1"; do
    if [ -e "$found" ]; then
      basename "$(dirname "$found")"
      return
    fi
  done
}

violations=0
checked=0
report() {
  echo "$1"
  violations=$((violations + 1))
}

# Every project folder with files of its own, and the project's library
# targets by folder.
folders=" $(find . -mindepth 1 -maxdepth 1 -type d ! -name '.*' ! -name 'build*' -printf '%f ') "
declare -A target_folder
while IFS=: read -r file target; do
  folder=${file#./}
  # Targets of the top level (the shared compile options) belong to no layer.
  [[ $folder == */* ]] && target_folder[$target]=${folder%%/*}
done < <(grep -rHoE --include=CMakeLists.txt '^add_(library|executable)\([A-Za-z0-9_-]+' . |
           grep -v '^./build' | sed -E 's/:add_(library|executable)\(/:/')

declare -A header_modules
for layer in "${layers[@]}"; do
  [ -d "$layer" ] || continue
  while IFS=: read -r file line text; do
    checked=$((checked + 1))
    if [[ $text =~ ^#include\ \"([a-z_]+)/ ]]; then
      used=${BASH_REMATCH[1]}
      if [[ $folders == *" $used "* && ${allowed[$layer]} != *" $used "* ]]; then
        report "$file:$line: $layer includes $used/ (${text#\#include }), but $layer may use only:${allowed[$layer]}"
      fi
    elif [[ $text =~ ^#include\ \<(Q[A-Za-z]+)\> ]]; then
      header=${BASH_REMATCH[1]}
      if [ -z "${header_modules[$header]+set}" ]; then
        header_modules[$header]=$(header_module "$header")
      fi
      module=${header_modules[$header]}
      need=$(module_level "${module:-QtCore}")
      if [ "$(rank "$need")" -gt "$(rank "${qt[$layer]}")" ]; then
        report "$file:$line: $layer includes <$header> of $module, but $layer may use Qt ${qt[$layer]} at most"
      fi
    fi
  done < <(grep -rnE --include='*.h' --include='*.cpp' '^#include ["<]' "$layer")

  [ -f "$layer/CMakeLists.txt" ] || continue
  # The libraries named in each target_link_libraries( ... ), across lines.
  for library in $(awk '/target_link_libraries\(/ { on = 1 }
                        on { line = $0; sub(/#.*/, "", line); printf "%s ", line }
                        on && /\)/ { on = 0; print "" }' "$layer/CMakeLists.txt" |
                     sed -E 's/target_link_libraries\([A-Za-z0-9_-]+//; s/[()]//g; s/\b(PUBLIC|PRIVATE|INTERFACE)\b//g'); do
    checked=$((checked + 1))
    if [[ $library == Qt6::* ]]; then
      need=$(module_level "${library#Qt6::}")
      if [ "$(rank "$need")" -gt "$(rank "${qt[$layer]}")" ]; then
        report "$layer/CMakeLists.txt: $layer links $library, but $layer may use Qt ${qt[$layer]} at most"
      fi
    elif [ -n "${target_folder[$library]+set}" ]; then
      used=${target_folder[$library]}
      if [[ ${allowed[$layer]} != *" $used "* ]]; then
        report "$layer/CMakeLists.txt: $layer links $library of $used/, but $layer may use only:${allowed[$layer]}"
      fi
    fi
  done
done

if [ "$violations" -gt 0 ]; then
  echo "check-layers: $violations arrow(s) that $map does not allow" >&2
  exit 1
fi
echo "check-layers: $checked includes and links of ${#layers[@]} layers follow $map"
