#!/usr/bin/env bash
# Builds the compilers and compiles the bundled example for the JASKO chip.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" >/dev/null
cd examples
../build/bin/moxletjasko -s blink.bas
