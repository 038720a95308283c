#!/usr/bin/env bash
# The viewer beside a plain QWebEngineView program, both showing the same card
# with its picture beside it (the viewer serves both from the card's folder):
# the time from exec to the page having loaded, each program's own report of
# that moment against the clock read just before its exec, and the resident
# memory then. Each run is a new process: the browser engine starts every time,
# as on the first "Voir la fiche".
# Usage: viewer_bench.sh <build dir> [runs]   (a Release build with benchmarks; runs default to 10)
# Runs under an Xvfb of its own; the programs take turns, after one unmeasured warm-up each.
set -uo pipefail

source "$(dirname "$0")/common.sh"

readonly GOAL=1.2 # the viewer's time at most this many times the plain program's

build=${1:?usage: viewer_bench.sh <build dir> [runs]}
runs=${2:-10}
readonly NAMES=(quorvane_viewer plain_webview)
readonly CARD_FIXTURE="$(dirname "$0")/../fixtures/cards/default-texts.html"
# The card's picture reference is "./imagedupoisson.jpg".
readonly PICTURE="$(dirname "$0")/../../resources/fond1.jpg"

# Microseconds since the epoch, from bash's own clock.
now_us() { echo "${EPOCHREALTIME/./}"; }

# One run of program $1: its microseconds to loaded and its RSS (kB).
measure() {
  local name=$1 start result loaded_us rss_kb
  start=$(now_us)
  result=$(timeout "$TIMEOUT_S" env XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" \
    "$build/tests/bench/viewer/$name" "$work/card/Titre de la fiche.html" 2>"$work/$name.err") ||
    die "$name: $(cat "$work/$name.err")"
  read -r loaded_us rss_kb <<<"$result"
  echo $((loaded_us - start)) >>"$work/$name.time_us"
  echo "$rss_kb" >>"$work/$name.rss_kb"
}

for name in "${NAMES[@]}"; do
  [[ -x $build/tests/bench/viewer/$name ]] || die "no $build/tests/bench/viewer/$name: configure with -DQUORVANE_BENCHMARKS=ON"
done
((runs > 0)) || die "runs must be a positive number"
mkdir -m 700 "$work/runtime" "$work/home"
mkdir "$work/card"
cp "$CARD_FIXTURE" "$work/card/Titre de la fiche.html"
cp "$PICTURE" "$work/card/imagedupoisson.jpg"
start_xvfb

take_turns "$runs" "${NAMES[@]}"
report "time to loaded (ms)" "RSS then (MiB)" "${NAMES[@]}"
echo "runs: $runs each"
echo "quorvane_viewer / plain_webview, time to loaded: $(ratio "${ms[quorvane_viewer]}" "${ms[plain_webview]}" "$GOAL")"
