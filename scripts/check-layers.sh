#!/usr/bin/env bash
# Checks from the include lines that every dependency points down:
#   app -> windows -> card -> core, and windows -> framework -> core.
# A window's folder uses windows/shared/ and no other window's, except the
# main window's (windows/window1/), which opens the others. Only framework/
# includes Qt.
#
# Usage: check-layers.sh [root]   (default: this checkout)
# At the top of a git checkout it checks the files that git lists, tracked or
# new (ignored ones left out); anywhere else, such as a planted test tree, every
# file of the layer folders. Prints one line per broken rule and exits with 1;
# the summary goes to standard error, so that standard output holds only those.
set -uo pipefail
export LC_ALL=C
cd "${1:-$(dirname "$0")/..}" || exit 2

# The layers that each layer may include besides itself. "window" stands for
# every window's folder but the main one; "windows/*" matches every window's
# folder, windows/shared/ among them.
declare -A may_include=(
  [core]=""
  [framework]="core"
  [card]="core"
  [windows/shared]="framework card core"
  [windows/window1]="windows/* framework card core"
  [window]="windows/shared framework card core"
  [app]="windows/* framework card core"
)
layer_folders=(core framework card windows app)
include_folders=(. core/include framework/include)

failures=0
fail() {
  echo "$*"
  failures=$((failures + 1))
}

# Sets `layer` to the layer of a path: windows/<folder> inside windows/.
layer_of() {
  case $1 in
    core/* | framework/* | card/* | app/*) layer=${1%%/*} ;;
    windows/*/*)
      layer=${1#windows/}
      layer=windows/${layer%%/*}
      ;;
    *) layer=none ;;
  esac
}

# Whether an include names one of Qt's headers, however spelled:
# - its first part is a class or a module: Q and a capital (QString), Qt alone or
#   with a capital or digit (QtCore, QtCore/QString, Qt3DCore/QEntity);
# - a folder on its way is a module's or Qt's own (qt6/QtCore/qstring.h);
# - it is a lowercase q*.h, alone or under qpa/ or private/ (qstring.h,
#   qpa/qplatformwindow.h), which Qt's module folders on the include path reach.
# Standard headers are lowercase without ".h" (<queue>); GCC's quadmath.h is no Qt's.
is_qt() {
  [[ $1 =~ ^(Q[A-Z]|Qt([A-Z0-9]|$)) || /$1 =~ /(qt[0-9]*|Qt([A-Z0-9][^/]*)?)/ ]] && return
  [[ $1 =~ ^((qpa|private)/)*q[a-z0-9_-]*\.h$ && $1 != quadmath* ]]
}

# Sets `target` to the program's file that an include names, if there is one:
# a quoted name is looked for beside the including file first.
resolve() {
  local name=$1 spelled=$2 file=$3 folder
  local folders=("${include_folders[@]}")
  [[ $spelled == \"* ]] && folders=("${file%/*}" "${folders[@]}")
  target=
  for folder in "${folders[@]}"; do
    [[ -f $folder/$name ]] || continue
    target=$(realpath -s --relative-to=. "$folder/$name")
    return
  done
}

# Checks one include of `file`, whose directive is followed by `rest`.
named_file='^[[:space:]]*(<([^>]+)>|"([^"]+)")'
check_include() {
  local file=$1 where=$2 rest=$3 from spelled name to allowed
  layer_of "$file"
  from=$layer
  [[ $from == none ]] && return
  if [[ ! $rest =~ $named_file ]]; then
    [[ $rest =~ ^[[:space:]]*(.*[^[:space:]]) ]]
    fail "$where: an include that this check cannot follow: ${BASH_REMATCH[1]}"
    return
  fi
  spelled=${BASH_REMATCH[1]}
  name=${BASH_REMATCH[2]}${BASH_REMATCH[3]}
  # The program's own files come first: its QVersion.h would be no Qt's.
  resolve "$name" "$spelled" "$file"
  if [[ -z $target ]]; then
    if is_qt "$name"; then
      [[ $from == framework ]] || fail "$where: $from may not include Qt's $spelled"
    elif [[ $spelled == \"* ]]; then
      fail "$where: $spelled is no part of the program"
    fi
    return
  fi
  layer_of "$target"
  to=$layer
  if [[ $to == none ]]; then
    fail "$where: $spelled is no part of the program"
    return
  fi
  [[ $to == "$from" ]] && return
  # Each rule is a pattern, so windows/* matches every window's folder.
  # shellcheck disable=SC2053
  for allowed in ${may_include[$from]-${may_include[window]}}; do [[ $to == $allowed ]] && return; done
  fail "$where: $from may not include $target ($to)"
}

list_files() {
  local folders=()
  for folder in "${layer_folders[@]}"; do [[ -d $folder ]] && folders+=("$folder"); done
  ((${#folders[@]})) || return
  if [[ $(git rev-parse --show-toplevel 2>/dev/null) == "$(pwd -P)" ]]; then
    git ls-files -z -co --exclude-standard -- "${folders[@]}"
  else
    find "${folders[@]}" -type f -print0
  fi
}

# Files that git still lists but that were deleted are left out.
files=()
while IFS= read -r -d '' file; do
  [[ -f $file && $file =~ \.(c|cc|cpp|cxx|h|hh|hpp|hxx)$ ]] && files+=("$file")
done < <(list_files | sort -z)

for file in "${files[@]}"; do
  layer_of "$file"
  [[ $layer == none ]] && fail "$file: lies in no layer's folder"
done

# A directive may be indented, spaced after its "#" (or "%:"), and hold
# comments; grep finds the lines that may be one, sed drops the comments.
directive='^[[:space:]]*(#|%:)[[:space:]]*(include|include_next|import)([[:space:]<"].*|$)'
while IFS= read -r hit; do
  [[ $hit =~ ^([^:]*):([0-9]+):(.*)$ ]] || continue
  file=${BASH_REMATCH[1]}
  where=$file:${BASH_REMATCH[2]}
  line=${BASH_REMATCH[3]}
  [[ $line =~ $directive ]] && check_include "$file" "$where" "${BASH_REMATCH[3]}"
done < <(((${#files[@]})) && grep -HnE '^[[:space:]]*(#|%:|/\*)' -- "${files[@]}" |
  sed -E 's#/\*([^*]|\*+[^*/])*\*+/# #g')

if ((failures > 0)); then
  echo "$failures break(s) of the layers; see docs/ARCHITECTURE.md" >&2
  exit 1
fi
echo "Layers: every include points down." >&2
