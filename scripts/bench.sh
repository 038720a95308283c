#!/usr/bin/env bash
# Installs what is missing, builds Quorvane and its benchmarks in Release, and
# runs them: the card formats, then start-up time and memory.
# Usage: scripts/bench.sh [start-up runs]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=build/bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DQUORVANE_BENCHMARKS=ON
cmake --build "$build" -j "$(nproc)"
"$build/tests/bench/card_bench"
"$build/tests/bench/field_bench"
tests/bench/startup_bench.sh "$build" "${1:-10}"
