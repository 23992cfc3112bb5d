#!/usr/bin/env bash
# No program executable needs Qt's print support library, neither itself
# (its NEEDED entries) nor through the libraries it needs (what the dynamic
# loader maps at its start); the printer module does need it, so the check
# looks for the right name. Nor does a program map the libraries it opens
# at their first use (framework/LibraryOnDemand.h): the coil, fan-sound and
# exchanger libraries and zint.
#
#   check_program_libraries.sh MODULE PROGRAM...
#
# Every offence is listed; the exit status is 1 when there is one.
set -u
name=libQt6PrintSupport.so
library=${name//./[.]}  # as a pattern
on_demand='lib(Coilab|VelmoraFanSound|JKV_VMG|zint)[.]so'
module=$1
shift
offences=0
offend() {
  echo "$1"
  offences=$((offences + 1))
}

if ! readelf -d "$module" 2>/dev/null | grep -q "(NEEDED).*\[$library"; then
  offend "$module: the printer module does not need $name (is the library's name still right?)"
fi
for program in "$@"; do
  if [[ ! -x $program ]]; then
    offend "$program: not built"
    continue
  fi
  if readelf -d "$program" | grep -q "(NEEDED).*\[$library"; then
    offend "$program: needs $name"
    continue
  fi
  if ! mapped=$(LD_TRACE_LOADED_OBJECTS=1 "$program" 2>&1); then
    offend "$program: its libraries cannot be listed: $mapped"
  elif grep -q "$library" <<< "$mapped"; then
    offend "$program: maps $name through $(grep -c '=>' <<< "$mapped") libraries"
  elif grep -qE "$on_demand" <<< "$mapped"; then
    offend "$program: maps $(grep -oE "$on_demand" <<< "$mapped" | sort -u | tr '\n' ' ')at its start"
  fi
done
if ((offences)); then
  echo "$offences offence(s)"
  exit 1
fi
echo "$# programs start without $name and the libraries they open on demand"
