#!/usr/bin/env bash
# Checks the browser version that tools/web.sh built: serves build-web/ on 127.0.0.1, opens it
# in headless Chromium as a phone held sideways and plays it by touch (title, main menu, New
# Game, planet map, title card, the first level with the joystick and the jump button), then
# reloads the page and checks that the progress came back from IndexedDB. Screenshots, the
# game's log and the figures (download size, time to the title, frames a second in the level)
# go to build-web-check/.
#   bash tools/web_check.sh            the check
#   bash tools/web_check.sh --serve    only serve build-web/ for a browser of your own
# ORBIT_WEB_BUILD_DIR picks another build folder; CHROMIUM another browser;
# ORBIT_WEB_PIXEL_RATIO (3), ORBIT_WEB_WIDTH (844) and ORBIT_WEB_HEIGHT (390) the phone.
set -euo pipefail
cd "$(dirname "$0")/.."

build="${ORBIT_WEB_BUILD_DIR:-build-web}"
out="${build}-check"
if [ ! -f "$build/orbit-hop.wasm" ] || [ ! -f "$build/index.html" ]; then
  echo "web_check: no browser build in $build/; run bash tools/web.sh first" >&2
  exit 1
fi

sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
need=()
command -v node >/dev/null || need+=(nodejs)
command -v npm >/dev/null || need+=(npm)
if [ -z "${CHROMIUM:-}" ] && ! command -v chromium >/dev/null; then need+=(chromium); fi
if [ ${#need[@]} -gt 0 ]; then
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends \
    "${need[@]}"
fi

# Playwright's library only (no browser of its own), at the version the lockfile names.
checker=tools/web_check
installed_as_locked() {
  (cd "$checker" && node -e '
    const lock = require("./package-lock.json").packages["node_modules/playwright-core"];
    const have = require("./node_modules/playwright-core/package.json");
    process.exit(lock.version === have.version ? 0 : 1);' 2>/dev/null)
}
installed_as_locked || (cd "$checker" && npm ci --no-audit --no-fund --loglevel=error)

if [ "${1:-}" = "--serve" ]; then
  exec node "$checker/check.mjs" "$build" "$out" --serve
fi
rm -rf "$out"
started=$SECONDS
node "$checker/check.mjs" "$build" "$out"
echo "web_check: done in $((SECONDS - started)) s; screenshots and figures in $out/"
