#!/usr/bin/env python3
"""Draws the hazards' and level pieces' art in the text format: crushers and falling blocks in
each planet's stone, moving platforms, the saw blade and the swinging axe into
assets/sprites/hazards/; the breakable crate, its pieces and the sign into
assets/sprites/props/. Deterministic (fixed seeds),
so running it again writes the same bytes.

    python3 tools/sprites/make_hazard_sprites.py

Hazards carry the strongest contrast: a dark outline, a bright edge light and teeth or blades
in near-white metal.
"""

import math
import os
import random

from pixel_art import SPRITES, Picture

TOOL = "tools/sprites/make_hazard_sprites.py"
OUTLINE = "14101c"
METAL = ("e8ecf2", "a8b0bc", "5c6470")  # light, mid, dark

# Each planet's stone: light edge, face, shade, and the colour of its marks.
THEMES = {
    "forest": ("b8946a", "8a6a48", "5e4630", "4a3624"),   # packed earth and wood
    "desert": ("f0d49a", "d4a860", "a07840", "8a6434"),   # sandstone
    "ice": ("e8f8ff", "a8d8f0", "6aa8d0", "ffffff"),      # ice
    "lava": ("7a6a78", "4a3e4c", "2c2430", "ff8a2a"),     # basalt with glowing cracks
}


def outline(p):
    """A dark line around every filled shape."""
    p.outline(OUTLINE, lambda c: c not in (None, OUTLINE))


def save(p, name, comment, folder="hazards"):
    p.write(os.path.join(SPRITES, folder, name + ".txt"),
            "%s: %s, %d x %d pixels" % (name, comment, p.w, p.h), TOOL)


def stone_face(p, x0, y0, x1, y1, theme, seed, marks):
    """A bevelled block face: light top and left, shade bottom and right, the theme's marks."""
    light, face, shade, mark = THEMES[theme]
    rnd = random.Random(seed)
    p.rect(x0, y0, x1, y1, face)
    for x in range(x0, x1):
        p.set(x, y0, light)
        p.set(x, y1 - 1, shade)
    for y in range(y0, y1):
        p.set(x0, y, light)
        p.set(x1 - 1, y, shade)
    w, h = x1 - x0, y1 - y0
    if marks == "bricks":
        for row, y in enumerate(range(y0 + 4, y1 - 1, 4)):
            for x in range(x0 + 1, x1 - 1):
                p.set(x, y, shade)
            off = 2 if row % 2 else 6
            for x in range(x0 + off, x1 - 1, 8):
                for yy in range(y - 3, y):
                    p.set(x, yy, shade)
    elif marks == "ice":
        for k in range(3):
            sx = x0 + 3 + k * (w // 3)
            for i in range(min(w, h) // 2):
                p.set(sx + i, y0 + 2 + i, mark if i % 3 else light)
    elif marks == "cracks":
        for _ in range(3):
            x, y = x0 + rnd.randrange(2, w - 2), y0 + rnd.randrange(2, h - 2)
            for _ in range(w // 2):
                p.set(x, y, mark)
                x += rnd.choice((-1, 0, 1))
                y += rnd.choice((0, 1))
                if not (x0 < x < x1 - 1 and y0 < y < y1 - 1):
                    break
    elif marks == "specks":
        for _ in range(w * h // 18):
            p.set(x0 + rnd.randrange(1, w - 1), y0 + rnd.randrange(1, h - 1),
                  rnd.choice((shade, light)))


THEME_MARKS = {"forest": "specks", "desert": "bricks", "ice": "ice", "lava": "cracks"}


def crusher(theme):
    # A 2 x 2 unit block with a row of metal teeth under it.
    p = Picture(32, 32)
    stone_face(p, 1, 1, 31, 25, theme, 3, THEME_MARKS[theme])
    # A band of bolted metal across the middle.
    p.rect(1, 11, 31, 14, METAL[1])
    for x in range(1, 31):
        p.set(x, 11, METAL[0])
        p.set(x, 13, METAL[2])
    for x in (4, 15, 27):
        p.set(x, 12, METAL[0])
    for i in range(5):
        cx = 1 + 3 + i * 6
        for dy in range(6):
            half = 3 - dy // 2
            for x in range(cx - half, cx + half):
                p.set(x, 25 + dy, METAL[0] if x < cx - half + 1 else (METAL[1] if dy < 4 else METAL[2]))
    outline(p)
    save(p, "crusher_" + theme, "a crusher of the %s planet" % theme)


def falling_block(theme):
    p = Picture(32, 16)
    stone_face(p, 1, 1, 31, 15, theme, 7, THEME_MARKS[theme])
    # Warning stripes on the underside: it falls.
    for x in range(2, 30):
        if (x // 3) % 2 == 0:
            p.set(x, 13, "f2c230")
    outline(p)
    save(p, "block_" + theme, "a falling block of the %s planet" % theme)


def platform(theme):
    light, face, shade, mark = THEMES[theme]
    p = Picture(32, 8)
    p.rect(1, 1, 31, 6, face)
    for x in range(1, 31):
        p.set(x, 1, light)
        p.set(x, 5, shade)
    for x in range(4, 31, 7):
        p.set(x, 2, shade)
        p.set(x, 3, shade)
        p.set(x, 4, shade)
    if theme == "lava":
        for x in range(3, 30, 5):
            p.set(x, 3, mark)
    # Metal brackets at both ends.
    for x0 in (1, 27):
        p.rect(x0, 1, x0 + 4, 6, METAL[1])
        p.set(x0 + 1, 2, METAL[0])
        p.set(x0 + 2, 4, METAL[2])
    outline(p)
    save(p, "platform_" + theme, "a moving platform of the %s planet" % theme)


def saw_blade():
    p = Picture(24, 24)
    c = 11.5
    for y in range(24):
        for x in range(24):
            dx, dy = x - c, y - c
            r = math.hypot(dx, dy)
            a = math.atan2(dy, dx)
            tooth = 9.5 + 1.8 * ((a / (2 * math.pi) * 12) % 1)  # twelve raked teeth
            if r <= tooth:
                col = METAL[1]
                if r > 8.2:
                    col = METAL[0] if ((a / (2 * math.pi) * 12) % 1) > 0.6 else METAL[1]
                elif r < 3.2:
                    col = "3a2a2a" if r < 1.8 else METAL[2]
                elif (dx + dy) < -6:
                    col = METAL[0]
                elif (dx + dy) > 7:
                    col = METAL[2]
                p.set(x, y, col)
    outline(p)
    save(p, "saw_blade", "a spinning saw blade, turning about its centre")


def spikes():
    """A strip of two tall steel spikes on a dark base, 16 x 11 pixels (drawn a unit wide and
    0.6875 high): bright metal against a near-black outline, and tips red with danger, so that
    they read as harm from far off against grass, stone or snow alike."""
    p = Picture(16, 11)
    for y in range(1, 9):
        half = y / 8 * 3.6                 # the spike's half width at this row
        for c in (4, 12):
            for x in range(c - 4, c + 4):
                d = x + 0.5 - c
                if abs(d) <= half:
                    col = METAL[0] if d < -0.5 else METAL[1] if d < 1 else METAL[2]
                    if y < 4:
                        col = "ff5a48" if d < 0 else "c8282a"
                    p.set(x, y, col)
    for x in range(16):
        p.set(x, 9, "5a1a22")
    outline(p)
    for x in range(16):
        p.set(x, 10, OUTLINE)
    p.write(os.path.join(SPRITES, "spikes.txt"),
            "spikes: a hurting strip, points up, %d x %d pixels" % (p.w, p.h), TOOL)


def axe():
    # A swinging axe, hinge at the top centre: a chain down to a double blade.
    p = Picture(24, 48)
    for y in range(1, 30):
        p.set(11, y, METAL[2] if y % 3 == 0 else METAL[1])
        p.set(12, y, METAL[1] if y % 3 == 0 else METAL[0])
    p.rect(9, 0, 15, 3, METAL[2])
    p.rect(10, 28, 14, 46, "6a4426")
    for y in range(28, 46):
        p.set(10, y, "8a5a34")
    for y in range(30, 44):
        t = (y - 30) / 13
        reach = int(round(9 * math.sin(math.pi * t) + 1))
        for x in range(14, 14 + reach):
            p.set(x, y, METAL[0] if x == 13 + reach else METAL[1])
        for x in range(10 - reach, 10):
            p.set(x, y, METAL[0] if x == 10 - reach else METAL[1])
        p.set(14, y, METAL[2])
        p.set(9, y, METAL[2])
    outline(p)
    save(p, "axe", "a swinging axe hanging from its hinge at the top")


def crate():
    p = Picture(16, 16)
    wood, light, dark = "c08040", "e0a860", "7a4a20"
    p.rect(1, 1, 15, 15, wood)
    for i in range(1, 15):
        p.set(i, 1, light)
        p.set(1, i, light)
        p.set(i, 14, dark)
        p.set(14, i, dark)
    for i in range(2, 14):  # the cross brace
        p.set(i, i, dark)
        p.set(i + 1, i, light) if i < 13 else None
    for x in (5, 10):
        for y in range(2, 14):
            if p.get(x, y) == wood:
                p.set(x, y, "a86c34")
    outline(p)
    save(p, "crate", "a breakable crate", "props")
    # Four pieces: the crate's corners, broken off.
    for n, (ox, oy) in enumerate(((0, 0), (8, 0), (0, 8), (8, 8))):
        q = Picture(9, 9)
        for y in range(8):
            for x in range(8):
                c = p.get(ox + x, oy + y)
                # Jagged inner edges.
                if c and not ((x + y + n) % 5 == 0 and (x in (0, 7) or y in (0, 7))):
                    q.set(x, y, c if c != OUTLINE else dark)
        outline(q)
        save(q, "crate_piece_%d" % n, "a piece of a broken crate", "props")


def sign():
    p = Picture(16, 20)
    post, light, dark = "8a5a34", "b8844e", "5e3c20"
    p.rect(7, 10, 9, 20, post)
    for y in range(10, 20):
        p.set(7, y, light)
    board = "d8a868"
    p.rect(1, 1, 15, 11, board)
    for x in range(1, 15):
        p.set(x, 1, "f0c888")
        p.set(x, 10, dark)
    for y in range(1, 11):
        p.set(1, y, "f0c888")
        p.set(14, y, dark)
    q = ["..XXX..", ".X...X.", ".....X.", "....X..", "...X...", ".......", "...X..."]
    for y, row in enumerate(q):
        for x, ch in enumerate(row):
            if ch == "X":
                p.set(4 + x, 2 + y, "2a1a10")
    outline(p)
    save(p, "sign", "a signpost with a question mark", "props")


def main():
    for theme in THEMES:
        crusher(theme)
        falling_block(theme)
        platform(theme)
    saw_blade()
    spikes()
    axe()
    crate()
    sign()


if __name__ == "__main__":
    main()
