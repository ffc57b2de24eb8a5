#!/usr/bin/env bash
# Builds the Release configuration as a packager would (in build-release/, benchmarks left out),
# runs the tests, installs into a temporary prefix and checks what was installed: the files of
# the desktop layout, the game running from / on its installed data, the desktop entry, the
# AppStream metadata and the manual page.
#   bash tools/release_check.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build="${ORBIT_BUILD_DIR:-build-release}"
app=org.orbithop.OrbitHop

bash tools/setup.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORBIT_WERROR=ON -DORBIT_BENCH=OFF
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"

prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/orbit-hop share/orbit-hop/scenes/scene_list.json \
    "share/applications/$app.desktop" "share/metainfo/$app.metainfo.xml" \
    "share/icons/hicolor/256x256/apps/$app.png" "share/icons/hicolor/scalable/apps/$app.svg" \
    share/man/man6/orbit-hop.6; do
  [ -f "$prefix/$f" ] || { echo "install: $prefix/$f is missing" >&2; exit 1; }
done

# From /, with no data folder named: the game finds the data installed beside it.
(cd / && env -u ORBIT_HOP_DATA_DIR "$prefix/bin/orbit-hop" --headless --scene Menu \
  --frames 120 --dump "$prefix/dump.json")
grep -q '"scene": *"Menu"' "$prefix/dump.json" || { echo "install: no dump" >&2; exit 1; }

desktop-file-validate "$prefix/share/applications/$app.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml"
warnings="$(groff -man -t -ww -z "$prefix/share/man/man6/orbit-hop.6" 2>&1)"
[ -z "$warnings" ] || { echo "manual page: $warnings" >&2; exit 1; }
echo "release: built, tested, installed and checked"
