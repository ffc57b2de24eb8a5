#!/usr/bin/env bash
# Writes the generated files again from their generators, byte for byte the same as the ones
# committed: a generated file is changed by changing its generator and running this, never by
# hand. `git status` afterwards shows what a change of generator changed.
#   bash tools/generate.sh
set -euo pipefail
cd "$(dirname "$0")/.."

# The sound effects (assets/sounds/*.wav) and the music (assets/sounds/music_*.ogg).
python3 tools/sfx/sfx.py
python3 tools/music/render.py
