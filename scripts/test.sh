#!/usr/bin/env bash
# Installs what is missing, builds Quorvane and runs every test: the normal
# build, then the same tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# then the fuzz targets for a minute each, with the layer check first and the
# formatting check last.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
scripts/check-layers.sh

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/test -j "$jobs"
ctest --test-dir build/test -j "$jobs" --output-on-failure

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_SANITIZE=ON
cmake --build build/sanitize -j "$jobs"
# Leaks inside the system's D-Bus and font libraries are theirs, not ours.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build/sanitize -j "$jobs" --output-on-failure

# About a minute per fuzz target, on its seed corpus.
scripts/fuzz.sh 60

git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
echo "All tests passed."
