#!/usr/bin/env bash
# Checks from the include lines that every dependency points down:
#   app -> windows -> card -> core, and windows -> framework -> core.
# Inside windows/, each window's folder may use shared/ and the windows that
# it opens, but two windows never use each other. Only framework/ includes Qt.
set -uo pipefail
cd "$(dirname "$0")/.."

# The layers that each layer may include, itself included.
declare -A allowed=(
  [core]="core"
  [framework]="framework core"
  [card]="card core"
  [windows/shared]="windows/shared framework card core"
  [windows]="windows windows/shared framework card core"
  [app]="app windows windows/shared framework card core"
)

failures=0
declare -A window_uses=()

fail() {
  echo "layer rule broken: $*"
  failures=$((failures + 1))
}

# The layer of a path inside the checkout; windows/<folder> for a window.
layer_of() {
  case $1 in
    core/*) echo core ;;
    framework/*) echo framework ;;
    card/*) echo card ;;
    windows/shared/*) echo windows/shared ;;
    windows/*/*) echo "windows/$(cut -d/ -f2 <<<"$1")" ;;
    app/*) echo app ;;
    *) echo outside ;;
  esac
}

# The file that an include names: the framework's and the core's public
# headers live under their include/ folders.
resolve() {
  local name=$1
  if [[ $name == kv/* ]]; then
    [[ -e core/include/$name ]] && echo "core/include/$name" && return
    [[ -e framework/include/$name ]] && echo "framework/include/$name" && return
  fi
  echo "$name"
}

while IFS= read -r file; do
  from=$(layer_of "$file")
  kind=$from
  [[ $from == windows/* && $from != windows/shared ]] && kind=windows
  while IFS= read -r line; do
    if [[ $line =~ ^#include\ \<(Q[A-Za-z]*)\> ]]; then
      [[ $from == framework ]] || fail "$file includes Qt's ${BASH_REMATCH[1]}"
      continue
    fi
    [[ $line =~ ^#include\ \"([^\"]+)\" ]] || continue
    target=$(resolve "${BASH_REMATCH[1]}")
    # A file's own folder, included by a name relative to it.
    [[ -e $(dirname "$file")/${BASH_REMATCH[1]} ]] && target="$(dirname "$file")/${BASH_REMATCH[1]}"
    to=$(layer_of "$target")
    to_kind=$to
    [[ $to == windows/* && $to != windows/shared ]] && to_kind=windows
    if [[ $to == outside ]]; then
      fail "$file includes ${BASH_REMATCH[1]}, which is no part of the program"
    elif [[ " ${allowed[$kind]} " != *" $to_kind "* ]]; then
      fail "$file ($from) includes $target ($to)"
    elif [[ $kind == windows && $to_kind == windows && $from != "$to" ]]; then
      window_uses["$from>$to"]=1
    fi
  done <"$file"
done < <(git ls-files 'core/*' 'framework/*' 'card/*' 'windows/*' 'app/*' | grep -E '\.(h|cpp)$')

for pair in "${!window_uses[@]}"; do
  from=${pair%>*}
  to=${pair#*>}
  [[ -n ${window_uses["$to>$from"]:-} ]] && fail "$from and $to include each other"
done

if ((failures > 0)); then
  echo "$failures include(s) point the wrong way; see docs/ARCHITECTURE.md"
  exit 1
fi
echo "Layers: every include points down."
