#!/usr/bin/env bash
# Start time of every program: from the start of the process to the first
# moment its event loop falls idle after the main form's first paint (the
# program writes that moment into the file VELMORA_IDLE_STAMP names, and
# ends).
#
#   bench/start-time.sh [runs] [program...]
#
# Runs each program from the build tree (a development run on the built data
# set) once to settle its settings, its rendered pictures and its files in
# the page cache, then `runs` times (11 unless given), and prints the median
# and the range in ms. The floor is Qt's own start: build/bench/floor_window,
# a plain Qt window of the program's first window's size with one label,
# started the same way and stamping the same moment; it runs between the
# program's runs (program, floor, program, floor ...), so both see the same
# machine, and the last column is the ratio of the medians. Goal: 1.25 for
# every program. Settings, application data and the picture cache go
# to a temporary folder. The offscreen platform is used, with one screen of
# 1366 x 768 (the offscreen platform's own is 800 x 600, smaller than the
# start windows, which would then all start with scroll bars the floor does
# not have), unless QT_QPA_PLATFORM says otherwise. Only bash, coreutils,
# sort and awk are needed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VELMORA_BUILD_DIR:-$root/build}
runs=11
if [[ $# -gt 0 && $1 =~ ^[0-9]+$ ]]; then
  runs=$1
  shift
fi
programs=("$@")
if [[ ${#programs[@]} -eq 0 ]]; then
  # Every program the build made.
  for exe in "$build"/programs/*/*; do
    [[ -f $exe && -x $exe && $(basename "$exe") == $(basename "$(dirname "$exe")") ]] && programs+=("$(basename "$exe")")
  done
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export VELMORA_SETTINGS_DIR=$tmp/settings VELMORA_APPDATA=$tmp/appdata VELMORA_CACHE=$tmp/cache
mkdir -p "$VELMORA_SETTINGS_DIR" "$VELMORA_APPDATA"
if [[ -z ${QT_QPA_PLATFORM:-} ]]; then
  cat >"$tmp/screen.json" <<'JSON'
{ "screens": [ { "name": "bench", "x": 0, "y": 0, "width": 1366, "height": 768,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] }
JSON
  export QT_QPA_PLATFORM=offscreen:configfile=$tmp/screen.json
fi
floor=$build/bench/floor_window

# The size of a program's first window (the start windows are 1024 x 684;
# the coil program's and the launcher's are their own).
window_size() {
  case $1 in
    Ruvo) echo 854 600 ;;
    VelmoraDigitalCatalog) echo 1038 728 ;;
    *) echo 1024 684 ;;
  esac
}

# One start, in ms with two decimals; nothing when the program wrote no stamp.
start_once() {
  local stamp=$tmp/stamp
  rm -f "$stamp"
  local t0
  t0=$(date +%s%N)
  VELMORA_IDLE_STAMP=$stamp timeout 60 "$@" >/dev/null 2>&1 || true
  [[ -s $stamp ]] || return 0
  local t1
  t1=$(<"$stamp")
  echo $(( (t1 - t0) / 10000 )) | sed -E 's/^([0-9]*)([0-9]{2})$/\1.\2/; s/^\./0./'
}

# The median of the arguments.
median() {
  local sorted
  sorted=($(printf '%s\n' "$@" | sort -n))
  echo "${sorted[${#sorted[@]} / 2]}"
}

if [[ ! -x $floor ]]; then
  echo "$floor is not built" >&2
  exit 1
fi
printf '%-24s %10s %10s %10s %10s %7s\n' program median min max floor ratio
for p in "${programs[@]}"; do
  exe=$build/programs/$p/$p
  if [[ ! -x $exe ]]; then
    printf '%-24s %s\n' "$p" "not built"
    continue
  fi
  size=($(window_size "$p"))
  start_once "$exe" >/dev/null
  start_once "$floor" "${size[@]}" >/dev/null
  times=()
  floors=()
  for ((i = 0; i < runs; i++)); do
    t=$(start_once "$exe")
    [[ -n $t ]] && times+=("$t")
    t=$(start_once "$floor" "${size[@]}")
    [[ -n $t ]] && floors+=("$t")
  done
  if [[ ${#times[@]} -eq 0 ]]; then
    printf '%-24s %s\n' "$p" "no stamp (did the main form paint?)"
    continue
  fi
  sorted=($(printf '%s\n' "${times[@]}" | sort -n))
  n=${#sorted[@]}
  f=-
  [[ ${#floors[@]} -gt 0 ]] && f=$(median "${floors[@]}")
  ratio=$(awk -v a="${sorted[n / 2]}" -v b="$f" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }')
  printf '%-24s %10s %10s %10s %10s %7s\n' "$p" "${sorted[n / 2]}" "${sorted[0]}" "${sorted[n - 1]}" "$f" "$ratio"
done
