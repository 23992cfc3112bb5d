#!/usr/bin/env bash
# Start time of every program: from the start of the process to the first
# moment its event loop falls idle after the main form's first paint (the
# program writes that moment into the file VELMORA_IDLE_STAMP names, and
# ends). Goal: 50 ms for every program.
#
#   bench/start-time.sh [runs] [program...]
#
# Runs each program from the build tree (a development run on the built data
# set) once to settle its settings, its rendered pictures and its files in
# the page cache, then `runs` times (11 unless given), and prints the median
# and the range in ms. Settings, application data and the picture cache go
# to a temporary folder. The offscreen platform is used unless
# QT_QPA_PLATFORM says otherwise. Only bash, coreutils and sort are needed.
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
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
mkdir -p "$VELMORA_SETTINGS_DIR" "$VELMORA_APPDATA"

# One start, in ms with two decimals; nothing when the program wrote no stamp.
start_once() {
  local exe=$1 stamp=$tmp/stamp
  rm -f "$stamp"
  local t0
  t0=$(date +%s%N)
  VELMORA_IDLE_STAMP=$stamp timeout 60 "$exe" >/dev/null 2>&1 || true
  [[ -s $stamp ]] || return 0
  local t1
  t1=$(<"$stamp")
  echo $(( (t1 - t0) / 10000 )) | sed -E 's/^([0-9]*)([0-9]{2})$/\1.\2/; s/^\./0./'
}

printf '%-24s %10s %10s %10s\n' program median min max
for p in "${programs[@]}"; do
  exe=$build/programs/$p/$p
  if [[ ! -x $exe ]]; then
    printf '%-24s %s\n' "$p" "not built"
    continue
  fi
  start_once "$exe" >/dev/null
  times=()
  for ((i = 0; i < runs; i++)); do
    t=$(start_once "$exe")
    [[ -n $t ]] && times+=("$t")
  done
  if [[ ${#times[@]} -eq 0 ]]; then
    printf '%-24s %s\n' "$p" "no stamp (did the main form paint?)"
    continue
  fi
  sorted=($(printf '%s\n' "${times[@]}" | sort -n))
  n=${#sorted[@]}
  printf '%-24s %10s %10s %10s\n' "$p" "${sorted[n / 2]}" "${sorted[0]}" "${sorted[n - 1]}"
done
