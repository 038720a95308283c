#!/usr/bin/env bash
# Start-up of quorvane against a bare Qt window with the same title and size:
# time from exec to the window being mapped, and resident memory one second later.
# Usage: startup_bench.sh <build dir> [runs]   (a Release build; runs default to 10)
# Runs under an Xvfb of its own; the two programs take turns, after one unmeasured warm-up each.
set -uo pipefail

readonly TITLE="Outil de génération de fiches poisson"
readonly TIMEOUT_S=20
readonly GOAL=1.5

build=${1:?usage: startup_bench.sh <build dir> [runs]}
runs=${2:-10}
readonly NAMES=(quorvane minimal_window)
readonly -A PROGRAMS=(
  [quorvane]="$build/Quorvane/bin/quorvane"
  [minimal_window]="$build/tests/bench/startup/minimal_window"
)

work=$(mktemp -d)
xvfb_pid=""
pid=""

cleanup() {
  [[ -n $pid ]] && kill -KILL "$pid" 2>/dev/null
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

die() {
  echo "FAIL: $*" >&2
  exit 1
}

# Microseconds, without starting a process.
now_us() { now=${EPOCHREALTIME/[.,]/}; }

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

# xwininfo is the quickest poll: about 3 ms, xdotool twice that.
window_mapped() { [[ $(xwininfo -name "$TITLE" 2>/dev/null) == *"Map State: IsViewable"* ]]; }

# One run of program $1: appends the microseconds to its map and its RSS (kB) to their files.
measure() {
  local name=$1 now start rss
  now_us
  start=$now
  XDG_RUNTIME_DIR="$work/runtime" "${PROGRAMS[$name]}" >/dev/null 2>&1 &
  pid=$!
  until window_mapped; do
    now_us
    ((now - start < TIMEOUT_S * 1000000)) || die "$name: no window within $TIMEOUT_S s"
    kill -0 "$pid" 2>/dev/null || die "$name ended before showing its window"
  done
  now_us
  sleep 1
  rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null
  pid=""
  # Wait for the window to go, so the next run cannot see it.
  while window_mapped; do sleep 0.01; done
  echo "$((now - start))" >>"$work/$name.map_us"
  echo "$rss" >>"$work/$name.rss_kb"
}

# Median, min and max of the numbers in file $1, each divided by $2.
summary() {
  sort -n "$1" | awk -v scale="$2" '{ v[NR] = $1 / scale }
    END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
          printf "%.1f %.1f %.1f\n", m, v[1], v[NR] }'
}

ratio() { awk -v a="$1" -v b="$2" -v goal="$GOAL" 'BEGIN { r = a / b; printf "%.2fx (%s)", r, r <= goal ? "within " goal "x" : "OVER " goal "x" }'; }

for name in "${NAMES[@]}"; do
  [[ -x ${PROGRAMS[$name]} ]] || die "no executable ${PROGRAMS[$name]}"
done
((runs > 0)) || die "runs must be a positive number"
mkdir -m 700 "$work/runtime"
start_xvfb

for name in "${NAMES[@]}"; do measure "$name"; done
rm -f "$work"/*.map_us "$work"/*.rss_kb
for ((run = 1; run <= runs; run++)); do
  for name in "${NAMES[@]}"; do measure "$name"; done
done

printf '%-16s %s\n' "" "time to map (ms): median min max    RSS after 1 s (MiB): median min max"
declare -A median_ms median_mib
for name in "${NAMES[@]}"; do
  read -r ms_median ms_min ms_max < <(summary "$work/$name.map_us" 1000)
  read -r mib_median mib_min mib_max < <(summary "$work/$name.rss_kb" 1024)
  median_ms[$name]=$ms_median
  median_mib[$name]=$mib_median
  printf '%-16s %8s %8s %8s %18s %8s %8s\n' "$name" "$ms_median" "$ms_min" "$ms_max" "$mib_median" "$mib_min" "$mib_max"
done
echo "runs: $runs each"
echo "quorvane/minimal_window, time to map: $(ratio "${median_ms[quorvane]}" "${median_ms[minimal_window]}")"
echo "quorvane/minimal_window, RSS: $(ratio "${median_mib[quorvane]}" "${median_mib[minimal_window]}")"
