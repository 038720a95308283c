# What the benchmark scripts share, sourced by them: $work, a folder of the
# script's own, removed at exit with the Xvfb that the script may start.

readonly TIMEOUT_S=20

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

# Starts an Xvfb of the script's own and points DISPLAY at it; its process id
# goes to xvfb_pid, for the script's cleanup.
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

# Median, min and max of the numbers in file $1, each divided by $2.
summary() {
  sort -n "$1" | awk -v scale="$2" '{ v[NR] = $1 / scale }
    END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
          printf "%.1f %.1f %.1f\n", m, v[1], v[NR] }'
}

# "r (within g)" for a ratio a/b that should be at most g.
ratio() {
  awk -v a="$1" -v b="$2" -v goal="$3" \
    'BEGIN { r = a / b; printf "%.2fx (%s %.2fx)", r, r <= goal ? "within" : "OVER", goal }'
}

# Runs the script's "measure NAME", which appends to $work/NAME.time_us and
# $work/NAME.rss_kb, for each name in turn: once unmeasured, then $1 times.
take_turns() {
  local runs=$1 name run
  shift
  for name in "$@"; do measure "$name"; done
  rm -f "$work"/*.time_us "$work"/*.rss_kb
  for ((run = 1; run <= runs; run++)); do
    for name in "$@"; do measure "$name"; done
  done
}

# Prints median, min and max of each name's times (ms) and memory (MiB), the
# columns headed $1 and $2, and keeps the medians in ms[NAME] and mib[NAME].
report() {
  local time_heading=$1 memory_heading=$2 name
  shift 2
  declare -gA ms mib
  printf '%-20s %s\n' "" "$time_heading: median min max    $memory_heading: median min max"
  for name in "$@"; do
    read -r ms_median ms_min ms_max < <(summary "$work/$name.time_us" 1000)
    read -r mib_median mib_min mib_max < <(summary "$work/$name.rss_kb" 1024)
    ms[$name]=$ms_median
    mib[$name]=$mib_median
    printf '%-20s %8s %8s %8s %18s %8s %8s\n' "$name" "$ms_median" "$ms_min" "$ms_max" "$mib_median" "$mib_min" "$mib_max"
  done
}
