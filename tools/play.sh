#!/usr/bin/env bash
# Builds the game and starts it; arguments go to orbit-hop (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -G Ninja
cmake --build build -j"$(nproc)" --target orbit-hop
exec ./build/orbit-hop "$@"
