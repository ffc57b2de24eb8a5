#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and the sanitizers in build-fuzz/ and runs each from
# its seed corpus (tests/fuzz/corpus/<name>/; the map reader also from the game's own maps in
# assets/maps/, the PNG decoder from the game's PNG art) for a bounded time. Fails on any crash, leak or sanitizer report; the offending
# input is left in build-fuzz/findings/.
#   bash tools/fuzz.sh [SECONDS_PER_TARGET]   (default 60)
# ORBIT_FUZZ_SEED fixes libFuzzer's seed so a run can be repeated exactly (CI sets it); without
# it every run explores from a new seed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
targets=(scene timeline store map png)

bash tools/setup.sh
# Without UBSan's function check: clang 14 cannot compile the game's timed sequences
# (coroutines) with it ("Cannot represent a difference across sections"), and the map target
# builds the game.
sanitizers="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORBIT_FUZZ=ON -DORBIT_WERROR=ON -DORBIT_TESTS=OFF -DORBIT_BENCH=OFF \
  "-DCMAKE_CXX_FLAGS=$sanitizers"
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]/%/_fuzz}"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
mkdir -p build-fuzz/findings
failed=()
for t in "${targets[@]}"; do
  # New inputs go to a scratch corpus; the seeds in the repo stay as they are.
  work="build-fuzz/corpus/$t"
  mkdir -p "$work"
  dict=()
  [ -f "tests/fuzz/$t.dict" ] && dict=(-dict="tests/fuzz/$t.dict")
  [ -n "${ORBIT_FUZZ_SEED:-}" ] && dict+=(-seed="$ORBIT_FUZZ_SEED")
  seeds=("tests/fuzz/corpus/$t")
  [ "$t" = map ] && seeds+=(assets/maps)
  [ "$t" = png ] && seeds+=(assets/sprites/tiles assets/sprites/touch)
  echo "== ${t}_fuzz for ${seconds}s"
  if ! "build-fuzz/tests/fuzz/${t}_fuzz" "${dict[@]}" -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=2048 -error_exitcode=77 -timeout_exitcode=78 -print_final_stats=1 \
      -artifact_prefix="build-fuzz/findings/${t}-" "$work" "${seeds[@]}"; then
    failed+=("$t")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]} (inputs in build-fuzz/findings/)" >&2
  exit 1
fi
echo "fuzzing: no faults"
