#!/usr/bin/env python3
"""Draws the desktop icon from the game's own sprites (the character and the apple, on a patch of
planet under a night sky) and writes it twice: a 256-pixel PNG and a scalable SVG, both into
dist/icons/. The output is deterministic; run it again after changing a sprite it uses.

    python3 tools/icons/make_icons.py
    python3 tools/icons/make_icons.py --web DIR   # the browser build's 192 and 512 pixel icons
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sprites"))
from pixel_art import ROOT, Picture, png_bytes, read_sprite, rgba

OUT = os.path.join(ROOT, "dist", "icons")
NAME = "org.orbithop.OrbitHop"
SIZE = 32  # pixels of art; the PNG draws each as an 8 x 8 block
SCALE = 8

OUTLINE = (0x1B, 0x1B, 0x2E, 255)
SKY = [(0x10, 0x18, 0x32, 255), (0x14, 0x1E, 0x3E, 255), (0x1A, 0x26, 0x4A, 255),
       (0x1E, 0x2B, 0x52, 255)]  # darkest at the top
STAR = (0xFF, 0xE9, 0xA8, 255)
STAR_DIM = (0x9F, 0xB0, 0xE8, 255)
GRASS = (0x5C, 0xBF, 0x60, 255)
GRASS_DARK = (0x3F, 0x8F, 0x44, 255)
SOIL = (0x8A, 0x4A, 0x1F, 255)
SOIL_DARK = (0x5E, 0x30, 0x12, 255)


def sprite_rgba(name):
    """assets/sprites/<name>.txt as rows of RGBA tuples (None for transparent)."""
    return [[c and rgba(c) for c in row] for row in read_sprite(name)]


def rounded_square(x, y, r):
    """Whether pixel (x, y) lies inside the icon's rounded square with corner radius r."""
    cx = min(max(x + 0.5, r), SIZE - r)
    cy = min(max(y + 0.5, r), SIZE - r)
    return (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r


def draw():
    c = Picture(SIZE, SIZE)
    inside = [[rounded_square(x, y, 5) for x in range(SIZE)] for y in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            if inside[y][x]:
                c.set(x, y, SKY[min(len(SKY) - 1, y * len(SKY) // 26)])
    for x, y, colour in ((5, 5, STAR), (26, 3, STAR_DIM), (24, 17, STAR), (3, 14, STAR_DIM),
                         (29, 11, STAR_DIM), (9, 2, STAR_DIM)):
        c.set(x, y, colour)
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):  # one bright star with a small cross
        c.set(5 + dx, 5 + dy, STAR_DIM)

    # The curve of a small planet: grass on soil, its centre far below the icon.
    cx, cy, r = 16.0, 66.0, 40.0
    for y in range(SIZE):
        for x in range(SIZE):
            d = ((x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2) ** 0.5
            if d > r or not inside[y][x]:
                continue
            if d > r - 1:
                c.set(x, y, OUTLINE)
            elif d > r - 2.5:
                c.set(x, y, GRASS)
            elif d > r - 3.5:
                c.set(x, y, GRASS_DARK)
            else:
                c.set(x, y, SOIL_DARK if (x * 5 + y * 3) % 7 == 0 else SOIL)

    c.paste(sprite_rgba("player_idle"), 7, 2)
    c.paste(sprite_rgba("apple"), 22, 7)

    # The dark outline of the rounded square itself.
    for y in range(SIZE):
        for x in range(SIZE):
            if inside[y][x] and any(not (0 <= x + dx < SIZE and 0 <= y + dy < SIZE)
                                    or not inside[y + dy][x + dx]
                                    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                c.set(x, y, OUTLINE)
    return c


def write_png(c, path, scale=SCALE):
    side = SIZE * scale
    rows = [[c.px[y // scale][x // scale] for x in range(side)] for y in range(side)]
    with open(path, "wb") as f:
        f.write(png_bytes(rows))


def write_svg(c, path):
    # One rectangle per horizontal run of one colour keeps the file small and the pixels sharp.
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" '
             'viewBox="0 0 %d %d" shape-rendering="crispEdges">' % (SIZE, SIZE)]
    for y, row in enumerate(c.px):
        x = 0
        while x < SIZE:
            colour = row[x]
            run = 1
            while x + run < SIZE and row[x + run] == colour:
                run += 1
            if colour is not None:
                fill = "#%02x%02x%02x" % colour[:3]
                alpha = "" if colour[3] == 255 else ' fill-opacity="%.3f"' % (colour[3] / 255)
                lines.append('<rect x="%d" y="%d" width="%d" height="1" fill="%s"%s/>'
                             % (x, y, run, fill, alpha))
            x += run
    lines.append("</svg>")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--web":
        # The sizes a phone asks of a web app's icons; the build makes them, nothing is kept.
        os.makedirs(sys.argv[2], exist_ok=True)
        c = draw()
        for side in (192, 512):
            write_png(c, os.path.join(sys.argv[2], "icon-%d.png" % side), side // SIZE)
        return
    if len(sys.argv) != 1:
        sys.exit("usage: make_icons.py [--web DIR]")
    os.makedirs(OUT, exist_ok=True)
    c = draw()
    write_png(c, os.path.join(OUT, NAME + ".png"))
    write_svg(c, os.path.join(OUT, NAME + ".svg"))


if __name__ == "__main__":
    main()
