#!/usr/bin/env bash
# Builds the fuzz targets with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs each for a bounded time on its seed
# corpus. A crash stops the run; its input is left in build/fuzz/crashes/.
# Usage: scripts/fuzz.sh [seconds per target, default 60]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_FUZZ=ON \
  -DCMAKE_CXX_COMPILER=clang++-14 -DBUILD_TESTING=OFF
cmake --build "$build" -j "$(nproc)"
mkdir -p "$build/crashes"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
for corpus in tests/fuzz/corpus/*/; do
  target=$(basename "$corpus")
  echo "Fuzzing $target for $seconds s"
  # A scratch copy: what the run adds is not committed.
  work="$build/corpus/$target"
  mkdir -p "$work"
  cp -n "$corpus"* "$work/"
  # The importer also starts from the golden cards, and one cut short.
  if [[ $target == import_fuzz ]]; then
    cp -n tests/fixtures/cards/*.html "$work/"
    head -c 3000 tests/fixtures/cards/default-texts.html >"$work/cut.html"
  fi
  "$build/tests/fuzz/$target" -max_total_time="$seconds" -seed=1 -print_final_stats=1 \
    -artifact_prefix="$build/crashes/$target-" "$work" 2>&1 | tail -n 12
done
echo "Fuzzing found nothing."
