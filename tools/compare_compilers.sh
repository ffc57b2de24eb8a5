#!/usr/bin/env bash
# Plays the whole game's runs (tests/playthroughs/full_game, quit_mid_planet, then
# continue_planet on the store the quit left) headless with the GCC build and with a Clang
# build, and fails unless the dumps and the recorded mix are the same bytes: the game's
# arithmetic must not depend on the compiler.
#   bash tools/compare_compilers.sh
# The GCC build is ORBIT_BUILD_DIR (default build/), the Clang one build-clang/.
set -euo pipefail
cd "$(dirname "$0")/.."

gcc_build="${ORBIT_BUILD_DIR:-build}"
clang_build=build-clang
cmake -S . -B "$gcc_build" -G Ninja -DORBIT_WERROR=ON > /dev/null
cmake --build "$gcc_build" -j6 --target orbit-hop > /dev/null
CC=clang CXX=clang++ cmake -S . -B "$clang_build" -G Ninja -DORBIT_WERROR=ON -DORBIT_TESTS=OFF \
  -DORBIT_BENCH=OFF > /dev/null
cmake --build "$clang_build" -j6 --target orbit-hop > /dev/null

runs=tests/playthroughs
first=$(python3 -c 'import json; print(json.load(open("assets/scenes/scene_list.json"))["scenes"][0])')
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# play BUILD NAME [ARGS]...: the run's dump and mix in $work/NAME.<build>.*, five seconds after
# its last input (the whole game 25: the completion screen holds its message 17 s)
play() {
  local build=$1 name=$2
  shift 2
  local last spare=300
  last=$(grep -v '^#' "$runs/$name.timeline" | tail -1 | cut -d' ' -f1)
  [ "$name" = full_game ] && spare=1500
  "$build/orbit-hop" --headless --scene "$first" --frames $((last + spare)) \
    --input "$runs/$name.timeline" --dump "$work/$name.$(basename "$build").json" \
    --audio-out "$work/$name.$(basename "$build").wav" "$@" 2> /dev/null
}

status=0
for build in "$gcc_build" "$clang_build"; do
  play "$build" full_game
  play "$build" quit_mid_planet --store "$work/progress.$(basename "$build").store"
  play "$build" continue_planet --store "$work/progress.$(basename "$build").store"
done
for name in full_game quit_mid_planet continue_planet; do
  for kind in json wav; do
    a="$work/$name.$(basename "$gcc_build").$kind" b="$work/$name.$(basename "$clang_build").$kind"
    if cmp -s "$a" "$b"; then
      echo "$name.$kind: the same with GCC and Clang ($(stat -c %s "$a") bytes)"
    else
      echo "$name.$kind: GCC and Clang differ" >&2
      status=1
    fi
  done
done
exit $status
