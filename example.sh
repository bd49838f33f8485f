#!/usr/bin/env bash
# Builds the compilers, compiles the bundled example for the JASKO chip and
# downloads it into the simulated chip (no hardware needed).
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" >/dev/null
tests/sim/demo.sh build/bin/moxletjasko examples/blink.bas
