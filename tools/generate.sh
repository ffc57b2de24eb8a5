#!/usr/bin/env bash
# Runs every generator, each rewriting the files it owns, the same bytes every time. A generated
# file is never edited by hand: change its generator, run this, commit both. CI runs it on a
# clean checkout and fails when git then shows a change.
#   bash tools/generate.sh
# The touch art's generator is a C++ program, built in ORBIT_BUILD_DIR (default build/).
set -euo pipefail
cd "$(dirname "$0")/.."

build="${ORBIT_BUILD_DIR:-build}"
# A generator leaves nothing behind but what it owns.
export PYTHONDONTWRITEBYTECODE=1

# Runs one generator quietly; its name is said first, so a failure shows whose it is.
gen() {
  echo "generate: $*"
  "$@" > /dev/null
}

bash tools/setup.sh
# The generators written in C++, built as tools/test.sh builds (warnings as errors).
cmake -S . -B "$build" -G Ninja -DORBIT_WERROR=ON > /dev/null
cmake --build "$build" -j6 --target make_touch_art orbit-hop > /dev/null

# In this order: the tiles, templates and icons read the sprites; the map drafts the tilesets;
# the Tiled project reads the templates and the game's classes; the whole game's runs play every
# level, so they come last.
#   generator                                          what it writes
gen python3 tools/sprites/make_demo_sprites.py         # assets/sprites/demo/
gen python3 tools/sprites/make_level_sprites.py        # assets/sprites/level/, map/, parallax/
gen python3 tools/sprites/make_enemy_sprites.py        # assets/sprites/enemies/
gen python3 tools/sprites/make_shooter_sprites.py      # assets/sprites/flyers/, shooters/
gen python3 tools/sprites/make_boss_sprites.py         # assets/sprites/bosses/
gen python3 tools/sprites/make_hazard_sprites.py       # assets/sprites/hazards/, props/
gen python3 tools/sprites/make_advert_poster.py        # assets/sprites/advert_poster.txt
gen python3 tools/tiles/make_tilesets.py               # assets/tiles/, sprites/tiles/, props/slab_*
gen "$build/tools/touch_art/make_touch_art" assets/sprites  # assets/sprites/touch/
gen python3 tools/templates/make_enemy_templates.py    # assets/templates/, anim/, enemy_gallery
gen python3 tools/templates/make_shooter_templates.py  # assets/templates/, anim/, shooter_gallery
gen python3 tools/templates/make_boss_fights.py        # assets/templates/, anim/, boss_sandbox
gen python3 tools/scenes/make_card_scenes.py           # assets/scenes/Level_Screen_*.json
gen python3 tools/sfx/sfx.py                           # assets/sounds/*.wav
gen python3 tools/music/render.py                      # assets/sounds/music_*.ogg
gen python3 tools/maps/forest.py                       # assets/maps/ (the first planet)
gen python3 tools/maps/desert.py                       # assets/maps/ (the second planet)
gen python3 tools/maps/ice.py                          # assets/maps/ (the ice planet)
gen python3 tools/maps/lava.py                         # assets/maps/ (the lava planet)
gen "$build/orbit-hop" --datadir assets --write-tiled-project assets/maps  # the Tiled project
gen python3 tools/icons/make_icons.py                  # dist/icons/
gen bash tools/stitch_full_game.sh                     # tests/playthroughs/full_game.timeline
