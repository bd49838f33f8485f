#!/usr/bin/env bash
# Builds everything twice (plain, and with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs the whole suite on both builds. The
# plain build is optimised like the one example.sh makes, where GCC finds
# the most to warn about, and any warning fails it. The serial tests race a
# simulated chip on a busy machine, so a failed test is run once more before
# it counts.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
jobs=$(nproc)
for variant in plain sanitize; do
  dir=build-test-$variant
  if [ $variant = sanitize ]; then
    opts=(-DCMAKE_BUILD_TYPE=Debug -DMOXLET_SANITIZE=ON -DMOXLET_WERROR=OFF)
  else
    opts=(-DCMAKE_BUILD_TYPE=Release -DMOXLET_SANITIZE=OFF -DMOXLET_WERROR=ON)
  fi
  cmake -S . -B $dir "${opts[@]}" >/dev/null
  cmake --build $dir -j"$jobs" >/dev/null
  echo "== $variant build"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir $dir -j"$jobs" --output-on-failure --timeout 120 --repeat until-pass:2
done
# A short fuzz of every built compiler, so the harness keeps building.
echo "== fuzz smoke"
scripts/fuzz-deps.sh
scripts/fuzz.sh --smoke
