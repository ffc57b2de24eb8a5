#!/usr/bin/env bash
# The program as a whole, two builds side by side: start-up to the first frame (headless, one
# frame), processor time idle in a window, and the frame rate a window holds with each renderer.
# Windows open on a virtual display (Xvfb), whose GL is Mesa's software rasteriser: the case of a
# machine without a GPU.
#
#   bash bench/window_bench.sh BEFORE_BINARY [AFTER_BINARY]
#
# BEFORE_BINARY is today's program built from main; AFTER_BINARY defaults to build/orbit-hop.
# Both run on this tree's assets. Figures are medians of RUNS runs (default 3; RUNS=5 ...).
set -euo pipefail
cd "$(dirname "$0")/.."

before="$1"
after="${2:-build/orbit-hop}"
runs="${RUNS:-3}"
idle_seconds=8
scenes=(Menu Level_Screen_1-1 sandbox)
assets="$PWD/assets"
work="$(mktemp -d)"
display=":$((90 + RANDOM % 400))"

Xvfb "$display" -screen 0 1280x720x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 1

median() { sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

# Processor seconds (user + system) of one run of the command, from /usr/bin/time (which
# writes a line of its own first when the command's status is not 0).
cpu_of() {
  /usr/bin/time -f "%U %S" -o "$work/time" "$@" >/dev/null 2>&1 || true
  tail -n 1 "$work/time" | awk '{print $1 + $2}'
}

echo "start-up to the first frame, headless (processor milliseconds a run: 20 runs timed"
echo "together, median of $runs)"
for scene in Menu sandbox; do
  for bin in "$before" "$after"; do
    for _ in $(seq "$runs"); do
      cpu_of bash -c "for i in \$(seq 20); do '$bin' --headless --datadir '$assets' --scene $scene --frames 1; done"
    done | median | awk -v b="$bin" -v sc="$scene" '{printf "  %-18s %-40s %.1f\n", sc, b, $1 * 1000 / 20}'
  done
done

echo "idle in a window for ${idle_seconds} s (share of one core, median of $runs)"
for scene in "${scenes[@]}"; do
  for bin in "$before" "$after"; do
    for _ in $(seq "$runs"); do
      cpu_of env DISPLAY="$display" timeout -s INT "$idle_seconds" "$bin" --datadir "$assets" \
        --userdir "$work" --disable-sound --disable-music --scene "$scene"
    done | median | awk -v s="$idle_seconds" -v b="$bin" -v sc="$scene" \
      '{printf "  %-18s %-40s %.2f\n", sc, b, $1 / s}'
  done
done

# Frames shown in a window run of so many seconds, counted by --record.
frames_in() {
  local seconds="$1"
  shift
  env DISPLAY="$display" timeout -s INT "$seconds" "$@" --datadir "$assets" --userdir "$work" \
    --disable-sound --disable-music --scene sandbox --record "$work/rec" --log "$work/log" \
    >/dev/null 2>&1 || true
  grep -o 'input of [0-9]* frames' "$work/log" | awk '{print $3}'
}

echo "frames a second in a window (sandbox; runs of 3 s and 11 s, the difference; median of $runs)"
for renderer in software opengl auto; do
  for _ in $(seq "$runs"); do
    short=$(frames_in 3 "$after" --renderer "$renderer")
    long=$(frames_in 11 "$after" --renderer "$renderer")
    echo "$(( long - short ))" | awk '{print $1 / 8}'
  done | median | xargs printf "  %-40s %-9s %s\n" "$after" "$renderer"
  # Today's program has no --renderer; SDL's own variable picks its driver ("auto": none).
  hint=$([ "$renderer" = auto ] && echo "" || echo "$renderer")
  for _ in $(seq "$runs"); do
    short=$(SDL_RENDER_DRIVER=$hint frames_in 3 "$before")
    long=$(SDL_RENDER_DRIVER=$hint frames_in 11 "$before")
    echo "$(( long - short ))" | awk '{print $1 / 8}'
  done | median | xargs printf "  %-40s %-9s %s\n" "$before" "$renderer"
done
