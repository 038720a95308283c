#!/usr/bin/env bash
# Installs what is missing, builds Quorvane and runs every test: the normal
# build (its widget tests once more in a shuffled order), then the same tests
# under AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzz targets
# for a minute each, with the layer check first and the formatting check last.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
scripts/check-layers.sh

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/test -j "$jobs"
ctest --test-dir build/test -j "$jobs" --output-on-failure
# Once more, each widget test binary in a shuffled order, so that no test leans
# on what an earlier one left behind. The seed changes from run to run and is
# printed, for --gtest_random_seed to replay the order.
seed=$((RANDOM + 1))
echo "Widget tests in a shuffled order, seed $seed"
shuffled_log=$(mktemp)
for binary in build/test/tests/{framework,windows/*,app}/*_test; do
  QT_QPA_PLATFORM=offscreen "$binary" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1 \
    >"$shuffled_log" 2>&1 || { cat "$shuffled_log"; echo "$binary failed in the order of seed $seed" >&2; exit 1; }
done
rm -f "$shuffled_log"

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_SANITIZE=ON
cmake --build build/sanitize -j "$jobs"
# Leaks inside the system's D-Bus, font and GLib libraries are theirs, not ours.
# The leak checker's scan of dynamic thread-local storage crashes on this
# system's glibc once a dlopened plugin has TLS; without that scan it only
# reports more, never less.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0:use_tls=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build/sanitize -j "$jobs" --output-on-failure

# About a minute per fuzz target, on its seed corpus.
scripts/fuzz.sh 60

git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
echo "All tests passed."
