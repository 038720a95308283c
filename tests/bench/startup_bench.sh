#!/usr/bin/env bash
# Start-up of quorvane beside two baselines: the smallest Qt window with text,
# and quorvane's start-up written by hand in plain Qt (Qt's translations, the
# main window, then the splash). For each: the time from exec to the map of its
# first window, as the X server reports it to a listener started before the
# program, and the resident memory one second later.
# Usage: startup_bench.sh <build dir> [runs]   (a Release build with benchmarks; runs default to 10)
# Runs under an Xvfb of its own; the programs take turns, after one unmeasured warm-up each.
set -uo pipefail

source "$(dirname "$0")/common.sh"

readonly TEXT_GOAL=1.15 # quorvane's time at most this many times the window with text

build=${1:?usage: startup_bench.sh <build dir> [runs]}
runs=${2:-10}
readonly NAMES=(quorvane text_window handwritten_window)
readonly -A COMMANDS=(
  [quorvane]="$build/Quorvane/bin/quorvane"
  [text_window]="$build/tests/bench/startup/text_window"
  [handwritten_window]="$build/tests/bench/startup/handwritten_window $build/Quorvane/Resources/fond1.jpg $build/Quorvane/Resources/zph-inv.jpg"
)
readonly TIMER="$build/tests/bench/startup/map_timer"
readonly STOP_AT_MAP="$build/tests/bench/startup/libstop_at_map.so"

# One run of program $1: its microseconds to map and its RSS (kB).
measure() {
  local name=$1 result
  # shellcheck disable=SC2086 # the command holds its arguments
  result=$(XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" "$TIMER" ${COMMANDS[$name]} 2>"$work/$name.err") ||
    die "$name: $(cat "$work/$name.err")"
  read -r map_us rss_kb <<<"$result"
  echo "$map_us" >>"$work/$name.time_us"
  echo "$rss_kb" >>"$work/$name.rss_kb"
}

[[ -x $TIMER ]] || die "no $TIMER: configure with -DQUORVANE_BENCHMARKS=ON"
for name in "${NAMES[@]}"; do
  read -r program _ <<<"${COMMANDS[$name]}"
  [[ -x $program ]] || die "no executable $program"
done
((runs > 0)) || die "runs must be a positive number"
mkdir -m 700 "$work/runtime" "$work/home"
start_xvfb

take_turns "$runs" "${NAMES[@]}"
report "time to map (ms)" "RSS after 1 s (MiB)" "${NAMES[@]}"
echo "runs: $runs each"

# Instructions from exec to the first map request: one run each under callgrind,
# the same whatever the machine's load, where times vary.
declare -A instructions
if command -v valgrind >/dev/null; then
  for name in "${NAMES[@]}"; do
    # shellcheck disable=SC2086 # the command holds its arguments
    LD_PRELOAD=$STOP_AT_MAP XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" valgrind --tool=callgrind \
      --callgrind-out-file="$work/$name.callgrind" ${COMMANDS[$name]} >/dev/null 2>&1
    instructions[$name]=$(awk '/^summary:/ { print $2 }' "$work/$name.callgrind")
    printf '%-20s %8.1f million instructions to the map\n' "$name" "$(awk -v n="${instructions[$name]}" 'BEGIN { print n / 1e6 }')"
  done
fi
echo "quorvane / text_window, time to map:        $(ratio "${ms[quorvane]}" "${ms[text_window]}" "$TEXT_GOAL")"
echo "quorvane / handwritten_window, time to map: $(ratio "${ms[quorvane]}" "${ms[handwritten_window]}" 1)"
echo "quorvane / handwritten_window, RSS:         $(ratio "${mib[quorvane]}" "${mib[handwritten_window]}" 1)"
if [[ -n ${instructions[quorvane]:-} ]]; then
  echo "quorvane / text_window, instructions:        $(ratio "${instructions[quorvane]}" "${instructions[text_window]}" "$TEXT_GOAL")"
  echo "quorvane / handwritten_window, instructions: $(ratio "${instructions[quorvane]}" "${instructions[handwritten_window]}" 1)"
fi
