#!/usr/bin/env python3
"""Draws the engine demo's pixel art and writes it to assets/sprites/demo/ in the text format
(a palette, then rows of characters). Run it again after changing a picture here; the output is
deterministic, so a diff shows exactly what changed.

    python3 tools/sprites/make_demo_sprites.py
"""

import math
import os
import random

from pixel_art import SPRITES, Picture

OUT = os.path.join(SPRITES, "demo")
TOOL = "tools/sprites/make_demo_sprites.py"


def save(p, name, comment):
    p.write(os.path.join(OUT, name + ".txt"), comment, TOOL)


def sky():
    # A night sky that repeats sideways: stars on deep blue, lighter towards the horizon.
    w, h = 160, 90
    p = Picture(w, h)
    bands = ["0e1530", "101832", "121b38", "141e3e", "172244", "1a264a", "1e2b52"]
    for y in range(h):
        for x in range(w):
            p.set(x, y, bands[min(len(bands) - 1, y * len(bands) // h)])
    rng = random.Random(7)
    for _ in range(70):
        x, y = rng.randrange(w), rng.randrange(h - 20)
        colour = rng.choice(["ffffff", "cfd8ff", "ffe9a8", "9fb0e8"])
        p.set(x, y, colour)
        if rng.random() < 0.2:  # a few bright ones with a small cross
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                p.set(x + dx, y + dy, "6f7fb8")
    save(p, "sky", "demo sky, 160 x 90, wraps sideways")


def planet():
    p = Picture(40, 32)
    cx, cy = 20, 16

    def ring(front):
        for i in range(400):
            a = 2 * math.pi * i / 400
            x, y = cx + 19 * math.cos(a), cy + 5 * math.sin(a)
            if (math.sin(a) > 0) == front:
                p.set(int(x), int(y), "e9c46a")
                p.set(int(x), int(y) + 1, "b98e3a")

    ring(False)  # the far half, hidden behind the body
    p.disc(cx, cy, 12, "3a2a6e")
    p.disc(cx - 1.5, cy - 1.5, 10, "5a43a8")
    p.disc(cx - 3.5, cy - 3.5, 5.5, "7a63c8")
    for x, y, r in ((24, 20, 2.5), (15, 22, 1.8), (25, 10, 1.5)):
        p.disc(x, y, r, "43317f")
    ring(True)
    save(p, "planet", "demo planet with a ring, 40 x 32")


def ground():
    p = Picture(16, 16)
    p.rect(0, 0, 16, 16, "6b4a2b")
    p.rect(0, 0, 16, 4, "4caf50")
    p.rect(0, 4, 16, 5, "357a38")
    for x, y in ((3, 8), (11, 7), (7, 12), (13, 13), (1, 14)):
        p.set(x, y, "8a6440")
        p.set(x + 1, y, "8a6440")
    save(p, "ground", "demo ground tile, 16 x 16")


def rocket():
    # Points right; the demo mirrors and turns it, so a wrong flip shows at once.
    p = Picture(24, 12)
    p.rect(4, 3, 18, 9, "d8dde6")
    p.rect(4, 5, 18, 7, "b0b8c6")
    for i in range(6):
        p.rect(18 + i, 3 + i // 2, 19 + i, 9 - i // 2, "e04a3a")
    p.disc(13, 6, 2, "3b8fd4")
    p.rect(1, 1, 5, 3, "e04a3a")
    p.rect(1, 9, 5, 11, "e04a3a")
    p.rect(0, 4, 4, 8, "ffb020")
    p.rect(0, 5, 2, 7, "fff0a0")
    save(p, "rocket", "demo rocket, 24 x 12, nose to the right")


def crystal():
    p = Picture(12, 16)
    for y in range(16):
        half = 6 - abs(y - 6) * 6 // 10 if y <= 6 else max(0, 6 - (y - 6) * 6 // 9)
        for x in range(6 - half, 6 + half):
            p.set(x, y, "9ff0ff" if x < 6 else "4cc9e0")
    save(p, "crystal", "demo crystal, 12 x 16")


def heart():
    p = Picture(14, 12)
    p.disc(4, 4, 3.6, "e04a3a")
    p.disc(10, 4, 3.6, "e04a3a")
    for y in range(4, 12):
        for x in range(14):
            if abs(x + 0.5 - 7) <= (11.5 - y) * 0.9:
                p.set(x, y, "e04a3a")
    p.disc(4, 3, 1.2, "ff9a8a")
    save(p, "heart", "demo heart, 14 x 12")


def main():
    sky()
    planet()
    ground()
    rocket()
    crystal()
    heart()


if __name__ == "__main__":
    main()
