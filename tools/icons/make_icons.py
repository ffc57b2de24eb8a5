#!/usr/bin/env python3
"""Draws the desktop icon from the game's own sprites (the character and the apple, on a patch of
planet under a night sky) and writes it twice: a 256-pixel PNG and a scalable SVG, both into
dist/icons/. The output is deterministic; run it again after changing a sprite it uses.

    python3 tools/icons/make_icons.py
"""

import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SPRITES = os.path.join(ROOT, "assets", "sprites")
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


def read_sprite(name):
    """Reads assets/sprites/<name>.txt into rows of RGBA tuples (None for transparent)."""
    palette, rows, section = {}, [], None
    with open(os.path.join(SPRITES, name + ".txt")) as f:
        for line in f:
            line = line.rstrip("\n")
            if section is None and line.startswith("#"):
                continue
            if line.strip() in ("palette", "pixels"):
                section = line.strip()
                continue
            if not line.strip():
                continue
            if section == "palette":
                key, value = line[0], line[1:].replace("=", " ").split()[0]
                if value == "transparent":
                    palette[key] = None
                else:
                    h = value.lstrip("#")
                    rgba = [int(h[i:i + 2], 16) for i in range(0, len(h), 2)]
                    palette[key] = tuple(rgba + [255] * (4 - len(rgba)))
            elif section == "pixels":
                rows.append([palette[c] for c in line])
    return rows


class Canvas:
    def __init__(self):
        self.px = [[None] * SIZE for _ in range(SIZE)]

    def set(self, x, y, colour):
        if 0 <= x < SIZE and 0 <= y < SIZE and colour is not None:
            self.px[y][x] = colour

    def paste(self, rows, x0, y0):
        for y, row in enumerate(rows):
            for x, c in enumerate(row):
                self.set(x0 + x, y0 + y, c)


def rounded_square(x, y, r):
    """Whether pixel (x, y) lies inside the icon's rounded square with corner radius r."""
    cx = min(max(x + 0.5, r), SIZE - r)
    cy = min(max(y + 0.5, r), SIZE - r)
    return (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r


def draw():
    c = Canvas()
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

    c.paste(read_sprite("player_idle"), 7, 2)
    c.paste(read_sprite("apple"), 22, 7)

    # The dark outline of the rounded square itself.
    for y in range(SIZE):
        for x in range(SIZE):
            if inside[y][x] and any(not (0 <= x + dx < SIZE and 0 <= y + dy < SIZE)
                                    or not inside[y + dy][x + dx]
                                    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                c.set(x, y, OUTLINE)
    return c


def write_png(c, path):
    raw = bytearray()
    for y in range(SIZE * SCALE):
        raw.append(0)  # no filter
        for x in range(SIZE * SCALE):
            raw.extend(c.px[y // SCALE][x // SCALE] or (0, 0, 0, 0))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    side = SIZE * SCALE
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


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
    os.makedirs(OUT, exist_ok=True)
    c = draw()
    write_png(c, os.path.join(OUT, NAME + ".png"))
    write_svg(c, os.path.join(OUT, NAME + ".svg"))


if __name__ == "__main__":
    main()
