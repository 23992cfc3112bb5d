#!/usr/bin/env bash
# The floors of the house, held by the build: a widget-free folder includes
# no widget header (Qt Widgets, SVG widgets, the print dialogs), neither the
# control kit nor the dialogs nor any floor built on them, and a target made
# of widget-free folders links no widget library.
#
#   check_floors.sh ROOT TARGETS_FILE WIDGET_HEADER_DIR...
#
# TARGETS_FILE has one line per target of the build: name, a tab, its direct
# link libraries (';'-separated), a tab, its sources (';'-separated, absolute
# or relative to the project root). Every offence is listed (file:line or
# target); the exit status is 1 when there is one. FLOORS_VERBOSE=1 also
# names the targets found to be of widget-free sources.
set -u
root=$1
targets_file=$2
shift 2

# The widget-free folders. Every folder named calc, config, coil or rules
# anywhere under series/ and catalogue/ is one, so a new one is covered.
# The framework core is its own files and the folders built into it.
widget_free() {
  case $1 in
    framework/numbers/* | framework/platform/* | framework/units/* | framework/coilclient/* | \
    framework/crm/* | framework/offer/* | framework/ecodesign/* | framework/acoustics/*) return 0 ;;
    framework/*/*) return 1 ;;
    framework/*) return 0 ;;
    printing/output/*) return 1 ;;
    printing/*) return 0 ;;
    fanunits/windows/*) return 1 ;;
    fanunits/*) return 0 ;;
    series/* | catalogue/*) [[ /$1 =~ /(calc|config|coil|rules)/ ]] ;;
    *) return 1 ;;
  esac
}

# Every header a widget module installs, by the names an include may use.
declare -A widget_header=()
for dir in "$@"; do
  [[ -d $dir ]] || continue
  module=$(basename "$dir")
  widget_header[$module]=1
  for file in "$dir"/*; do
    name=$(basename "$file")
    widget_header[$name]=1
    widget_header[$module/$name]=1
  done
done
# The print dialogs are widgets too (the printer itself is not).
for name in QPrintDialog QAbstractPrintDialog QPageSetupDialog QPrintPreviewDialog QPrintPreviewWidget \
            qprintdialog.h qabstractprintdialog.h qpagesetupdialog.h qprintpreviewdialog.h qprintpreviewwidget.h; do
  widget_header[$name]=1
  widget_header[QtPrintSupport/$name]=1
done

offences=0
offend() {
  echo "$1"
  offences=$((offences + 1))
}

# The project file an include names, relative to the root, in `resolved`
# (empty for a header outside the project).
resolve() {
  local from_dir=$1 name=$2 candidate
  resolved=
  for candidate in "$from_dir/$name" "$name" "series/$name"; do
    if [[ -f $candidate ]]; then
      [[ $candidate == *..* ]] && candidate=$(realpath -m --relative-to=. "$candidate")
      [[ $candidate == ../* ]] || resolved=$candidate
      return
    fi
  done
}

# The includes of every source file, as "file:line:text".
declare -A includes=()
load_includes() {
  local file line text
  while IFS=: read -r file line text; do
    includes[$file]+="$line:$text"$'\n'
  done < <(grep -nHE '^[[:space:]]*#[[:space:]]*include' "$@")
}

# Why a file outside the widget-free folders is a widget floor, in `why`
# (empty when it is none): it lies in the control kit, the dialogs or a
# floor built on them, includes a widget header, or includes such a file.
# A widget-free file is checked on its own and ends the search.
declare -A floor_of=()
widget_floor() {
  local file=$1 line text name reason=
  why=
  widget_free "$file" && return
  if [[ -n ${floor_of[$file]+set} ]]; then
    why=${floor_of[$file]}
    return
  fi
  case $file in
    framework/controls/*) reason="$file (the control kit)" ;;
    framework/dialogs/*) reason="$file (the dialogs)" ;;
    framework/unitwindows/* | printing/output/* | fanunits/windows/* | launcher/* | programs/*)
      reason="$file (a window floor)" ;;
  esac
  floor_of[$file]=  # an include cycle ends here
  if [[ -z $reason ]]; then
    while IFS=: read -r line text; do
      [[ -n $line ]] || continue
      if [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*[\<\"]([^\>\"]+)[\>\"] ]]; then
        name=${BASH_REMATCH[1]}
        if [[ -n ${widget_header[$name]+set} ]]; then
          reason="$file (the widget header $name)"
          break
        fi
        resolve "${file%/*}" "$name"
        [[ -n $resolved ]] || continue
        widget_floor "$resolved"
        if [[ -n $why ]]; then
          reason="$file -> $why"
          break
        fi
      fi
    done <<< "${includes[$file]-}"
  fi
  floor_of[$file]=$reason
  why=$reason
}

cd "$root" || exit 2
mapfile -t files < <(find framework printing fanunits series catalogue launcher programs -type f \
  \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \) 2>/dev/null | sort)
load_includes "${files[@]}"
checked=0
for file in "${files[@]}"; do
  widget_free "$file" || continue
  checked=$((checked + 1))
  while IFS=: read -r line text; do
    [[ -n $line ]] || continue
    [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*[\<\"]([^\>\"]+)[\>\"] ]] || continue
    name=${BASH_REMATCH[1]}
    if [[ -n ${widget_header[$name]+set} ]]; then
      offend "$file:$line: includes the widget header $name"
      continue
    fi
    resolve "${file%/*}" "$name"
    [[ -n $resolved ]] || continue
    case $resolved in
      framework/controls/*) offend "$file:$line: includes the control kit ($name)"; continue ;;
      framework/dialogs/*) offend "$file:$line: includes the dialogs ($name)"; continue ;;
    esac
    widget_floor "$resolved"
    [[ -z $why ]] || offend "$file:$line: includes a widget floor: $why"
  done <<< "${includes[$file]-}"
done

# A target whose sources all lie in widget-free folders links no widget
# library and no target of widgets.
widget_library() {
  case $1 in
    Qt6::Widgets | Qt::Widgets | Qt6::SvgWidgets | Qt::SvgWidgets | Qt6::OpenGLWidgets | Qt::OpenGLWidgets | \
    velmora_controls | velmora_dialogs | velmora_unitwindows | velmora_printing_output | *_windows) return 0 ;;
    *) return 1 ;;
  esac
}
targets_checked=0
if [[ -f $targets_file ]]; then
  while IFS=$'\t' read -r name links sources; do
    [[ -n $sources ]] || continue
    free=1
    IFS=';' read -ra list <<< "$sources"
    for source in "${list[@]}"; do
      [[ -n $source ]] || continue
      [[ $source == /* ]] && source=$(realpath -m --relative-to="$root" "$source")
      widget_free "$source" || { free=0; break; }
    done
    ((free)) || continue
    targets_checked=$((targets_checked + 1))
    [[ -z ${FLOORS_VERBOSE-} ]] || echo "target $name: widget-free sources"
    IFS=';' read -ra list <<< "$links"
    for link in "${list[@]}"; do
      link=${link#\$<LINK_ONLY:}
      link=${link%>}
      widget_library "$link" && offend "target $name (widget-free sources) links $link"
    done
  done < "$targets_file"
else
  offend "no target list at $targets_file"
fi

if ((offences)); then
  echo "$offences floor offence(s)"
  exit 1
fi
echo "floors hold: $checked widget-free files, $targets_checked targets of widget-free sources"
