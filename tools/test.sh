#!/usr/bin/env bash
# Builds everything with warnings as errors and runs the tests.
#   bash tools/test.sh             in build/ (benchmarks built, not run)
#   bash tools/test.sh --sanitize  in build-asan/, under AddressSanitizer and UBSan
# Extra arguments go to ctest (e.g. -R Timeline). ORBIT_BUILD_DIR picks another build folder.
set -euo pipefail
cd "$(dirname "$0")/.."

build="${ORBIT_BUILD_DIR:-build}"
config=(-DORBIT_WERROR=ON)
if [ "${1:-}" = "--sanitize" ]; then
  shift
  build="${ORBIT_BUILD_DIR:-build-asan}"
  # Lean: -O1 keeps the sanitizers fast enough for CI, benchmarks are left out, asserts stay on.
  config+=(-DORBIT_SANITIZE=ON -DORBIT_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
          "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g")
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
fi

bash tools/setup.sh
cmake -S . -B "$build" -G Ninja "${config[@]}"
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" "$@"
