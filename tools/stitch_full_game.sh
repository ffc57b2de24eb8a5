#!/usr/bin/env bash
# Stitches the whole game's runs in tests/playthroughs/ from the levels' own routes and the menu
# presses between them, each played headless by playthrough_route from the first scene of the
# list, as the end-to-end tests replay them:
#   full_game.timeline        from an empty store, every planet in the list, to the end
#   quit_mid_planet.timeline  from an empty store into the second planet, then quit
#   continue_planet.timeline  from the store the quit left: Continue, and the planet to its end
# Run it again when a level's route or map changes, or a planet's levels join the scene list
# (tools/generate.sh runs it).
#   bash tools/stitch_full_game.sh
# playthrough_route and orbit-hop are built in ORBIT_BUILD_DIR (default build/).
set -euo pipefail
cd "$(dirname "$0")/.."

build="${ORBIT_BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja -DORBIT_WERROR=ON > /dev/null
cmake --build "$build" -j6 --target playthrough_route orbit-hop > /dev/null
runs=tests/playthroughs
first=$(python3 -c 'import json; print(json.load(open("assets/scenes/scene_list.json"))["scenes"][0])')
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# stitch NAME [--set KEY=VALUE]...: NAME.route into NAME.timeline, left as it was on a failure.
stitch() {
  local name=$1
  shift
  echo "stitch: $name"
  # What the route logs is left out but its last line; so are the engine's checkpoint lines.
  if ! "$build/tests/playthrough_route" --scene "$first" --route "$runs/$name.route" \
      --out "$work/$name.timeline" --seed 0 "$@" \
      2> >(grep -v '^Activated Chekpoint' >&2) | grep -v '^log: ' | tail -1; then
    echo "stitch_full_game: $name.route failed (see above); $runs/$name.timeline is unchanged" >&2
    exit 1
  fi
  mv "$work/$name.timeline" "$runs/$name.timeline"
}

stitch full_game
stitch quit_mid_planet
# The store the quit leaves, as a fresh process finds it: replayed by the game itself.
"$build/orbit-hop" --headless --scene "$first" --frames 1000000 --disable-sound \
  --input "$runs/quit_mid_planet.timeline" --dump "$work/quit.json" 2> /dev/null
mapfile -t sets < <(python3 -c '
import json, sys
for k, v in sorted(json.load(open(sys.argv[1]))["store"].items()):
    print("--set"); print("%s=%d" % (k, v))' "$work/quit.json")
stitch continue_planet "${sets[@]}"
