#!/usr/bin/env bash
# Builds the browser version into build-web/ (index.html, orbit-hop.js, orbit-hop.wasm and the
# packed data orbit-hop.data), from Debian's packages only:
#   - Emscripten from Debian, and the libraries the game links (SDL2, SDL2_image, SDL2_mixer,
#     SDL2_ttf, FreeType, zlib, Ogg and Vorbis, Box2D, nlohmann-json) built from Debian's source
#     packages,
#     fetched with apt-get source and built once into a cache folder;
#   - then the game itself, with the same CMake build as the desktop's.
# The cache is $ORBIT_WEB_CACHE, else ~/.cache/orbit-hop/web (XDG_CACHE_HOME is honoured); it is
# built again by itself when this script's library recipe changes. ORBIT_WEB_BUILD_DIR picks
# another build folder. Serve the result with bash tools/web_check.sh --serve.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

build="${ORBIT_WEB_BUILD_DIR:-build-web}"
cache="${ORBIT_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orbit-hop/web}"
jobs=$(nproc)
[ "$jobs" -gt 6 ] && jobs=6  # the machine is shared

sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"

# Debian's packages: the compiler, the tools that unpack and configure the source packages, the
# labels' font and Python for the icons.
packages=(emscripten binaryen node-acorn nodejs dpkg-dev cmake ninja-build make python3
          fonts-dejavu-core)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
fi

# Emscripten's tools run on Node and need Debian's acorn, which Node does not look for by itself.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# --- The libraries, once --------------------------------------------------------------------

# The source packages and the recipe below; a change of either builds the cache again.
sources=(libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype zlib libogg libvorbis box2d
         nlohmann-json3)
recipe_hash=$(sed -n '/^# --- The libraries/,/^# --- The game/p' "$0" | sha256sum | cut -c1-16)
prefix="$cache/prefix"
stamp="$prefix/.built-$recipe_hash"

# apt-get source needs deb-src lines; they are added beside the machine's own deb lines.
enable_sources() {
  if grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return
  fi
  echo "web: adding deb-src entries beside the Debian package sources"
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      $sudo_cmd tee /etc/apt/sources.list.d/orbit-hop-deb-src.sources >/dev/null
  elif [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list |
      $sudo_cmd tee /etc/apt/sources.list.d/orbit-hop-deb-src.list >/dev/null
  else
    echo "web: no Debian package sources found to add deb-src lines to" >&2
    exit 1
  fi
  $sudo_cmd apt-get update -qq
}

# The one folder apt-get source unpacked for package $1.
source_dir() {
  local dirs=("$cache"/src/"$1"-[0-9]*/)
  [ -d "${dirs[0]}" ] || { echo "web: no unpacked source for $1" >&2; exit 1; }
  echo "${dirs[0]%/}"
}

# emcmake cmake for source folder $1 with options; builds and installs into the prefix.
cmake_library() {
  local name=$1 src
  src=$(source_dir "$1")
  shift
  echo "web: building $name"
  # Configure checks that run a test program run it on Node, whose own fetch() would take the
  # program's .wasm file name for an address.
  emcmake cmake -S "$src" -B "$cache/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$cache/log/$name.log"
  cmake --build "$cache/build/$name" -j"$jobs" >>"$cache/log/$name.log"
  cmake --install "$cache/build/$name" >>"$cache/log/$name.log"
}

build_libraries() {
  enable_sources
  rm -rf "$cache/src" "$cache/build" "$prefix" "$cache/log"
  mkdir -p "$cache/src" "$cache/build" "$prefix" "$cache/log"
  (cd "$cache/src" && apt-get source -qq "${sources[@]}" >"$cache/log/sources.log" 2>&1) || {
    tail -n 20 "$cache/log/sources.log" >&2
    exit 1
  }
  local started=$SECONDS

  # zlib's own configure gives the plain static library.
  echo "web: building zlib"
  (cd "$(source_dir zlib)" &&
    CFLAGS="-O2" emconfigure ./configure --static --prefix="$prefix" &&
    emmake make -j"$jobs" install) >"$cache/log/zlib.log" 2>&1

  # The music's decoder, as on the desktop.
  cmake_library libogg -DBUILD_TESTING=OFF -DINSTALL_DOCS=OFF
  cmake_library libvorbis -DBUILD_TESTING=OFF
  cmake_library freetype -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  # No threads: the game runs on the browser's main thread.
  cmake_library libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
  # PNG through stb_image (no libpng), nothing the game does not load.
  cmake_library libsdl2-image -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF \
    -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF \
    -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
    -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_TGA=OFF
  # Its installed config asks for libpng even when stb_image reads the PNGs.
  local image_config="$prefix/lib/cmake/SDL2_image/SDL2_imageConfig.cmake"
  grep -q '^if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_VENDORED' "$image_config"
  sed -i 's/^if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_VENDORED/if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_BACKEND_STB AND NOT SDL2IMAGE_VENDORED/' \
    "$image_config"
  # WAV, and Ogg Vorbis through the bundled stb_vorbis.
  cmake_library libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB \
    -DSDL2MIXER_WAVE=ON
  cmake_library libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF
  cmake_library box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
    -DBOX2D_BUILD_DOCS=OFF
  cmake_library nlohmann-json3 -DJSON_BuildTests=OFF -DJSON_Install=ON

  rm -rf "$cache/build"  # the installed prefix is all the game needs
  touch "$stamp"
  echo "web: libraries built in $((SECONDS - started)) s into $prefix"
}

mkdir -p "$cache"
exec 9>"$cache/.lock"
flock 9  # one build of the cache at a time
if [ ! -f "$stamp" ]; then
  build_libraries
fi
flock -u 9

# --- The game -------------------------------------------------------------------------------
started=$SECONDS
mkdir -p "$build"
# pkg-config, under emcmake, looks in Emscripten's own folders and these.
export EM_PKG_CONFIG_PATH="$prefix/lib/pkgconfig:$prefix/share/pkgconfig"
emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORBIT_WERROR=ON \
  -DORBIT_TESTS=OFF -DORBIT_BENCH=OFF \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" >"$build/configure.log" || {
  cat "$build/configure.log" >&2
  exit 1
}
cmake --build "$build" -j"$jobs"
echo "web: game built in $((SECONDS - started)) s into $build/"
