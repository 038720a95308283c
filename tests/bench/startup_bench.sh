#!/usr/bin/env bash
# Start-up of quorvane beside two baselines: the smallest Qt window with text,
# and the main window written by hand in plain Qt. For each: the time from exec
# to the map of its window, as the X server reports it to a listener started
# before the program, and the resident memory one second later.
# Usage: startup_bench.sh <build dir> [runs]   (a Release build with benchmarks; runs default to 10)
# Runs under an Xvfb of its own; the programs take turns, after one unmeasured warm-up each.
set -uo pipefail

readonly TIMEOUT_S=20
readonly TEXT_GOAL=1.15 # quorvane's time at most this many times the window with text

build=${1:?usage: startup_bench.sh <build dir> [runs]}
runs=${2:-10}
readonly NAMES=(quorvane text_window handwritten_window)
readonly -A COMMANDS=(
  [quorvane]="$build/Quorvane/bin/quorvane"
  [text_window]="$build/tests/bench/startup/text_window"
  [handwritten_window]="$build/tests/bench/startup/handwritten_window $build/Quorvane/Resources/fond1.jpg"
)
readonly TIMER="$build/tests/bench/startup/map_timer"

work=$(mktemp -d)
xvfb_pid=""

cleanup() {
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

die() {
  echo "FAIL: $*" >&2
  exit 1
}

start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  local deadline=$((SECONDS + TIMEOUT_S))
  until [[ -s $work/display ]]; do
    ((SECONDS < deadline)) || die "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.05
  done
  DISPLAY=":$(cat "$work/display")"
  export DISPLAY
}

# One run of program $1: appends its microseconds to map and its RSS (kB).
measure() {
  local name=$1 result
  # shellcheck disable=SC2086 # the command holds its arguments
  result=$(XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" "$TIMER" ${COMMANDS[$name]} 2>"$work/$name.err") ||
    die "$name: $(cat "$work/$name.err")"
  read -r map_us rss_kb <<<"$result"
  echo "$map_us" >>"$work/$name.map_us"
  echo "$rss_kb" >>"$work/$name.rss_kb"
}

# Median, min and max of the numbers in file $1, each divided by $2.
summary() {
  sort -n "$1" | awk -v scale="$2" '{ v[NR] = $1 / scale }
    END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
          printf "%.1f %.1f %.1f\n", m, v[1], v[NR] }'
}

# "a/b = r (within g)" for a ratio that should be at most g.
ratio() {
  awk -v a="$1" -v b="$2" -v goal="$3" \
    'BEGIN { r = a / b; printf "%.2fx (%s %.2fx)", r, r <= goal ? "within" : "OVER", goal }'
}

[[ -x $TIMER ]] || die "no $TIMER: configure with -DQUORVANE_BENCHMARKS=ON"
for name in "${NAMES[@]}"; do
  read -r program _ <<<"${COMMANDS[$name]}"
  [[ -x $program ]] || die "no executable $program"
done
((runs > 0)) || die "runs must be a positive number"
mkdir -m 700 "$work/runtime" "$work/home"
start_xvfb

for name in "${NAMES[@]}"; do measure "$name"; done
rm -f "$work"/*.map_us "$work"/*.rss_kb
for ((run = 1; run <= runs; run++)); do
  for name in "${NAMES[@]}"; do measure "$name"; done
done

printf '%-20s %s\n' "" "time to map (ms): median min max    RSS after 1 s (MiB): median min max"
declare -A ms mib
for name in "${NAMES[@]}"; do
  read -r ms_median ms_min ms_max < <(summary "$work/$name.map_us" 1000)
  read -r mib_median mib_min mib_max < <(summary "$work/$name.rss_kb" 1024)
  ms[$name]=$ms_median
  mib[$name]=$mib_median
  printf '%-20s %8s %8s %8s %18s %8s %8s\n' "$name" "$ms_median" "$ms_min" "$ms_max" "$mib_median" "$mib_min" "$mib_max"
done
echo "runs: $runs each"
echo "quorvane / text_window, time to map:        $(ratio "${ms[quorvane]}" "${ms[text_window]}" "$TEXT_GOAL")"
echo "quorvane / handwritten_window, time to map: $(ratio "${ms[quorvane]}" "${ms[handwritten_window]}" 1)"
echo "quorvane / handwritten_window, RSS:         $(ratio "${mib[quorvane]}" "${mib[handwritten_window]}" 1)"
