#!/usr/bin/env bash
# Installs what is missing, builds Quorvane and its benchmarks in Release, and
# runs them: the card formats, the files beside the machine's floor, the peak
# memory of Lire and Import, the fields, start-up time and memory, then the viewer.
# Usage: scripts/bench.sh [runs of each program, for start-up and the viewer]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=build/bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DQUORVANE_BENCHMARKS=ON
cmake --build "$build" -j "$(nproc)"
"$build/tests/bench/card_bench"
"$build/tests/bench/files_bench"
"$build/tests/bench/memory_bench"
"$build/tests/bench/field_bench"
tests/bench/startup_bench.sh "$build" "${1:-10}"
tests/bench/viewer_bench.sh "$build" "${1:-10}"
