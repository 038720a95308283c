#!/usr/bin/env bash
# Runs the layer check on each planted tree of layer-trees/, as a plain folder
# and again as a fresh git checkout in which every file is new, and expects
# exactly the lines of the tree's expected.txt (none: the tree passes); then on
# the real tree given as the argument, which must pass.
set -uo pipefail
source_dir=$1
check=$source_dir/scripts/check-layers.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
for planted in "$(dirname "$0")"/layer-trees/*/; do
  name=$(basename "$planted")
  cp -r "$planted" "$work/$name"
  expected=$(<"$planted/expected.txt")
  expected_status=1
  [[ -z $expected ]] && expected_status=0
  for kind in folder checkout; do
    [[ $kind == checkout ]] && git -C "$work/$name" init -q
    output=$("$check" "$work/$name" 2>/dev/null)
    status=$?
    if [[ $output != "$expected" || $status != "$expected_status" ]]; then
      printf 'FAILED %s as a %s: exit status %s, printed\n%s\n' "$name" "$kind" "$status" "$output"
      failed=1
    fi
  done
done

if ! "$check" "$source_dir"; then
  echo "FAILED: the real tree breaks the layers"
  failed=1
fi
exit $failed
