#!/usr/bin/env python3
"""Draws the level-flow art and writes it in the text format (a palette, then rows of
characters): the four planets' parallax layers (assets/sprites/parallax/), the checkpoint flag,
the exit door and the action-button prompt icon (assets/sprites/level/). The output is
deterministic (fixed seeds, no clock), so running it again writes the same bytes.

    python3 tools/sprites/make_level_sprites.py

Parallax layers repeat sideways without a seam: every shape is a sum of waves with a whole
number of periods across the width, and decorations wrap around the edges. They are drawn
dimmer and less saturated than the play layer, the far ones most.
"""

import math
import os
import random

from pixel_art import SPRITES, Picture, hex_rgb, rgb_hex

TOOL = "tools/sprites/make_level_sprites.py"
WIDTH = 320  # 20 world units at 16 pixels a unit: wider than the view, so two copies cover it


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def haze(colour, haze_colour, amount):
    """Dims and desaturates towards the layer's haze colour."""
    c = hex_rgb(colour)
    grey = sum(c) / 3
    c = mix(c, (grey, grey, grey), amount * 0.6)
    return rgb_hex(mix(c, hex_rgb(haze_colour), amount))


def save(pic, path, comment):
    """Writes the picture to assets/sprites/<path>.txt."""
    pic.write(os.path.join(SPRITES, path + ".txt"), comment, TOOL)


def ridge(rng, base, waves):
    """A seamless height line: base plus waves of whole periods across the width."""
    parts = [(k, amp, rng.uniform(0, 2 * math.pi)) for k, amp in waves]
    return [base + sum(a * math.sin(2 * math.pi * k * x / WIDTH + p) for k, a, p in parts)
            for x in range(WIDTH)]


def fill_below(pic, heights, body, edge=None, light=None):
    for x in range(WIDTH):
        top = int(round(heights[x]))
        for y in range(max(top, 0), pic.h):
            pic.set(x, y, body)
        if edge is not None and 0 <= top < pic.h:
            pic.set(x, top, edge)
        if light is not None and 0 <= top + 1 < pic.h:
            left = int(round(heights[(x - 1) % WIDTH]))
            if left > top:  # a slope facing the light
                pic.set(x, top + 1, light)


# --- far skies: banded gradients with a few far shapes -------------------------------------

def sky(theme):
    t = THEMES[theme]
    pic = Picture(WIDTH, 192)
    bands = t["sky"]
    for y in range(pic.h):
        # Bands of flat colour, dithered where they meet: pixel art, not a smooth ramp.
        f = y / (pic.h - 1) * (len(bands) - 1)
        i = min(int(f), len(bands) - 2)
        frac = f - i
        for x in range(WIDTH):
            if abs(frac - 0.5) < 0.1:  # a narrow checkered seam between two bands
                upper = (x + y) % 2 == 0
            else:
                upper = frac > 0.5
            pic.set(x, y, bands[i + 1] if upper else bands[i])
    rng = random.Random(t["seed"])
    t["sky_extra"](pic, rng)
    return pic


def forest_sky(pic, rng):
    for _ in range(7):  # soft clouds
        cx, cy = rng.randrange(WIDTH), rng.randrange(20, 90)
        for j in range(5):
            pic.disc(cx + j * 7 - 14, cy + (2 if j in (0, 4) else 0), 6 + (j % 2) * 3, "f3ead9",
                     wrap=True)
        pic.rect(cx - 20, cy + 4, cx + 22, cy + 8, "e4d8c6", wrap=True)
    pic.disc(250, 40, 11, "fbe6a8")


def desert_sky(pic, rng):
    pic.disc(90, 46, 16, "fde7a0")
    pic.disc(90, 46, 12, "fff3c4")
    for _ in range(4):  # heat streaks
        y, x0 = rng.randrange(30, 110), rng.randrange(WIDTH)
        pic.rect(x0, y, x0 + rng.randrange(30, 70), y + 1, "f1c98f", wrap=True)


def ice_sky(pic, rng):
    for k in range(3):  # an aurora: three wavy ribbons
        phase = rng.uniform(0, 6.28)
        for x in range(WIDTH):
            y = 40 + k * 9 + 8 * math.sin(2 * math.pi * 2 * x / WIDTH + phase)
            for d in range(4):
                pic.set(x, int(y) + d, "a9dcc9" if d < 2 else "9fc6d6")
    for _ in range(40):
        pic.set(rng.randrange(WIDTH), rng.randrange(0, 70), "eef6ff")


def lava_sky(pic, rng):
    for _ in range(60):  # embers drifting up
        x, y = rng.randrange(WIDTH), rng.randrange(0, 170)
        pic.set(x, y, "e0834e")
        if rng.random() < 0.3:
            pic.set(x, y - 1, "b8573d")
    for _ in range(5):  # smoke banks
        cx, cy = rng.randrange(WIDTH), rng.randrange(20, 80)
        for j in range(4):
            pic.disc(cx + j * 9, cy, 8, "3c2a33", wrap=True)


# --- mid hills ------------------------------------------------------------------------------

def hills(theme):
    t = THEMES[theme]
    rng = random.Random(t["seed"] + 1)
    pic = Picture(WIDTH, 96)
    c = t["hills"]
    back = ridge(rng, 40, [(2, 10), (3, 6), (7, 2)])
    fill_below(pic, back, c["back"], c["back_edge"])
    front = ridge(rng, 62, [(1, 6), (4, 5), (9, 2)])
    fill_below(pic, front, c["body"], c["edge"], c["light"])
    t["hills_extra"](pic, rng, back, front, c)
    return pic


def forest_hills(pic, rng, back, front, c):
    for i in range(18):  # round tree tops along the front ridge
        x = (i * WIDTH // 18 + rng.randrange(-4, 5)) % WIDTH
        y = front[x]
        pic.rect(x, int(y) - 4, x + 2, int(y) + 2, c["trunk"], wrap=True)
        pic.disc(x + 1, y - 8, 5, c["tree"], wrap=True)
        pic.disc(x, y - 10, 2.5, c["light"], wrap=True)


def desert_hills(pic, rng, back, front, c):
    for i in range(3):  # mesas on the far ridge: flat tops with steep sides
        x0 = i * WIDTH // 3 + rng.randrange(10, 40)
        w, top = rng.randrange(30, 50), int(min(back[(x0 + j) % WIDTH] for j in range(40))) - 14
        for x in range(x0, x0 + w):
            for y in range(top, int(back[x % WIDTH]) + 1):
                pic.set(x, y, c["back"], wrap=True)
            pic.set(x, top, c["back_edge"], wrap=True)
        for y in range(top, top + 10, 3):
            pic.rect(x0 + 2, y, x0 + w - 2, y + 1, c["edge"], wrap=True)


def ice_hills(pic, rng, back, front, c):
    for x in range(WIDTH):  # snow caps on the far ridge's peaks
        y = int(round(back[x]))
        if back[x] < 38:
            for d in range(4):
                pic.set(x, y + d, c["snow"])
        y = int(round(front[x]))
        pic.set(x, y + 1, c["snow"])


def lava_hills(pic, rng, back, front, c):
    for i in range(2):  # volcanoes with glowing mouths
        cx = i * WIDTH // 2 + rng.randrange(40, 120)
        top = 10
        for y in range(top, 60):
            half = (y - top) * 0.9 + 3
            for x in range(int(cx - half), int(cx + half)):
                if y <= back[x % WIDTH] + 2:
                    pic.set(x, y, c["back"], wrap=True)
        pic.rect(cx - 3, top, cx + 3, top + 2, c["glow"], wrap=True)
        for y in range(top + 2, 40, 2):  # a lava run down the side
            pic.set(cx + (y - top) // 3, y, c["glow"], wrap=True)
    for x in range(WIDTH):
        if math.sin(2 * math.pi * 5 * x / WIDTH) > 0.92:
            pic.set(x, int(round(front[x])) + 2, c["glow"])


# --- near details -----------------------------------------------------------------------------

def near(theme):
    t = THEMES[theme]
    rng = random.Random(t["seed"] + 2)
    # Tall enough below its ground line to cover the view's bottom wherever the camera rises to
    # within its limits: the layer moves up with the camera, and a gap would show the sky.
    pic = Picture(WIDTH, 128)
    c = t["near"]
    ground = ridge(rng, 54, [(2, 2), (5, 1.5)])
    fill_below(pic, ground, c["body"], c["edge"])
    t["near_extra"](pic, rng, ground, c)
    return pic


def outline(pic, colour, body_colours):
    """A dark line around every shape drawn in body_colours, where it meets the air."""
    pic.outline(colour, lambda c: c in body_colours, wrap=True)


def forest_near(pic, rng, ground, c):
    for i in range(6):  # pines
        x = i * WIDTH // 6 + rng.randrange(0, 30)
        base, height = int(ground[x % WIDTH]), rng.randrange(30, 44)
        pic.rect(x - 1, base - 8, x + 2, base + 1, c["trunk"], wrap=True)
        for y in range(base - height, base - 6):
            half = (y - (base - height)) * 0.35 + 1
            for xx in range(int(x - half), int(x + half) + 1):
                pic.set(xx, y, c["leaf"] if (xx + y) % 7 else c["light"], wrap=True)
    for i in range(10):  # bushes
        x = rng.randrange(WIDTH)
        y = ground[x] - 2
        pic.disc(x, y, 5, c["leaf"], wrap=True)
        pic.disc(x - 1, y - 2, 2, c["light"], wrap=True)
    outline(pic, c["line"], (c["leaf"], c["light"], c["trunk"]))


def desert_near(pic, rng, ground, c):
    for i in range(5):  # cacti
        x = i * WIDTH // 5 + rng.randrange(0, 40)
        base, h = int(ground[x % WIDTH]), rng.randrange(18, 30)
        pic.rect(x - 2, base - h, x + 2, base + 1, c["leaf"], wrap=True)
        pic.rect(x - 7, base - h + 8, x - 5, base - h + 16, c["leaf"], wrap=True)
        pic.rect(x - 7, base - h + 14, x - 2, base - h + 16, c["leaf"], wrap=True)
        pic.rect(x + 5, base - h + 4, x + 7, base - h + 12, c["leaf"], wrap=True)
        pic.rect(x + 2, base - h + 10, x + 7, base - h + 12, c["leaf"], wrap=True)
        pic.rect(x - 1, base - h + 1, x, base - 2, c["light"], wrap=True)
    for i in range(8):  # rocks
        x = rng.randrange(WIDTH)
        pic.disc(x, ground[x] - 1, rng.randrange(3, 6), c["rock"], wrap=True)
    outline(pic, c["line"], (c["leaf"], c["light"], c["rock"]))


def ice_near(pic, rng, ground, c):
    for i in range(7):  # ice crystals
        x = i * WIDTH // 7 + rng.randrange(0, 30)
        base, h = int(ground[x % WIDTH]), rng.randrange(12, 26)
        for y in range(base - h, base + 1):
            half = min(y - (base - h), 3) * 1.0 + 0.5
            for xx in range(int(x - half), int(x + half) + 1):
                pic.set(xx, y, c["leaf"] if xx < x + 1 else c["light"], wrap=True)
    for i in range(9):  # snow mounds
        x = rng.randrange(WIDTH)
        pic.disc(x, ground[x], rng.randrange(4, 7), c["snow"], wrap=True)
    outline(pic, c["line"], (c["leaf"], c["light"], c["snow"]))


def lava_near(pic, rng, ground, c):
    for i in range(8):  # jagged basalt spires
        x = i * WIDTH // 8 + rng.randrange(0, 20)
        base, h = int(ground[x % WIDTH]), rng.randrange(14, 34)
        for y in range(base - h, base + 1):
            half = (y - (base - h)) * 0.25 + 0.5
            for xx in range(int(x - half), int(x + half) + 1):
                pic.set(xx, y, c["leaf"], wrap=True)
        for y in range(base - h + 6, base, 5):  # glowing cracks
            pic.set(x, y, c["glow"], wrap=True)
    for x in range(WIDTH):  # a lava seam along the ground
        if math.sin(2 * math.pi * 4 * x / WIDTH) > 0.6:
            pic.set(x, int(round(ground[x])) + 3, c["glow"])
    outline(pic, c["line"], (c["leaf"],))


def dimmed(colours, haze_colour, amount):
    return {k: haze(v, haze_colour, amount) for k, v in colours.items()}


THEMES = {
    "forest": {
        "seed": 11, "sky_extra": forest_sky, "hills_extra": forest_hills,
        "near_extra": forest_near,
        "sky": ["8fb8d8", "a3c6dc", "bcd3dc", "d4dcd2", "e6dcc4"],
        "hills": dimmed({"back": "7fa882", "back_edge": "6d9670", "body": "5e8f5f",
                         "edge": "4c7a4f", "light": "78a672", "tree": "4f8053", "trunk": "6b5a48"},
                        "c9d6cf", 0.35),
        "near": dimmed({"body": "34573a", "edge": "2b4a31", "leaf": "3f6b43", "light": "55834f",
                        "trunk": "4b3b2e", "line": "1f3326"}, "9fb5a8", 0.2),
    },
    "desert": {
        "seed": 23, "sky_extra": desert_sky, "hills_extra": desert_hills,
        "near_extra": desert_near,
        "sky": ["d98d5a", "e3a066", "ebb677", "efc98e", "f0d8a8"],
        "hills": dimmed({"back": "c9966a", "back_edge": "b8845c", "body": "d2a874",
                         "edge": "bf9463", "light": "e0bd8a"}, "ead2b0", 0.35),
        "near": dimmed({"body": "a8794e", "edge": "926842", "leaf": "6e8450", "light": "8aa064",
                        "rock": "8c6a4c", "line": "4a3526"}, "d8b890", 0.2),
    },
    "ice": {
        "seed": 37, "sky_extra": ice_sky, "hills_extra": ice_hills, "near_extra": ice_near,
        "sky": ["5f7aa6", "7590b8", "90a9c8", "aec2d6", "c9d7e2"],
        "hills": dimmed({"back": "8fa5c2", "back_edge": "7d93b2", "body": "a8bdd4",
                         "edge": "95abc6", "light": "c4d4e4", "snow": "e4ecf4"}, "d0dbe6", 0.3),
        "near": dimmed({"body": "b8cadc", "edge": "9fb3c9", "leaf": "7fb2d6", "light": "b4dcf2",
                        "snow": "e8f0f8", "line": "3a4d66"}, "c8d6e4", 0.15),
    },
    "lava": {
        "seed": 41, "sky_extra": lava_sky, "hills_extra": lava_hills, "near_extra": lava_near,
        "sky": ["1e1424", "2c1a2a", "3f2030", "5a2a30", "74362e"],
        "hills": dimmed({"back": "3a2a30", "back_edge": "4a3236", "body": "2e2228",
                         "edge": "453036", "light": "52383c", "glow": "c8643a"}, "5a3a3a", 0.25),
        "near": dimmed({"body": "241a1e", "edge": "33252a", "leaf": "2b2025", "glow": "d4703c",
                        "line": "120c10"}, "4a3030", 0.12),
    },
}


# --- checkpoint flag, door and prompt icon ------------------------------------------------------

def sprite(rows, palette):
    pic = Picture(len(rows[0]), len(rows))
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch != ".":
                pic.px[y][x] = palette[ch]
    return pic


FLAG_PALETTE = {"o": "1b1b2e", "p": "8a7a66", "P": "5e5244", "g": "4fc25a", "G": "2f8a3c",
                "h": "a6f0a0", "r": "b24a3a", "R": "7a2e26", "s": "c8c8d0", "S": "8a8a96"}

# Flag frames: 14 x 24; the pole on the left, a stone foot, the cloth at the top.
FLAG_DOWN = [
    "..oo..........",
    ".osSo.........",
    "..oo..........",
    "..opo.........",
    "..opo.........",
    "..opo.........",
    "..opo.........",
    "..opo.........",
    "..opoooo......",
    "..oprrrro.....",
    "..oprrrRRo....",
    "..opRrRRo.....",
    "..opRRoo......",
    "..opoo........",
    "..opo.........",
    "..opo.........",
    "..opo.........",
    "..opo.........",
    "..opo.........",
    "..opo.........",
    "..opo.........",
    ".ooPoo........",
    "oSSsSSo.......",
    "ooooooo.......",
]


def lit_frame(wave):
    """The raised green flag at one of three wave phases."""
    rows = [list(r) for r in FLAG_DOWN]
    for y in range(3, 13):
        rows[y][4:] = list(".........."[:10])
    cloth_top = 3
    for y in range(cloth_top, cloth_top + 7):
        length = 9 - abs(y - (cloth_top + 3))
        for x in range(4, 4 + length):
            dy = int(round(math.sin((x - 4) / 2.0 + wave * 2.1)))
            yy = y + dy
            if 0 <= yy < 24:
                c = "g" if (x + y) % 5 else "h"
                if y == cloth_top + 6 or x == 3 + length:
                    c = "G"
                rows[yy][x] = c
    # A dark edge around the cloth.
    out = [r[:] for r in rows]
    for y in range(24):
        for x in range(4, 14):
            if rows[y][x] == ".":
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    xx, yy = x + dx, y + dy
                    if 0 <= xx < 14 and 0 <= yy < 24 and rows[yy][xx] in "gGh":
                        out[y][x] = "o"
                        break
    return ["".join(r) for r in out]


DOOR = [
    "....oooooooo....",
    "..oossssssssoo..",
    ".osSSSSSSSSSSSso",
    ".osSoooooooooSso",
    "osSodddddddddoSso"[:16],
    "osSodDDDDDDDdoSo",
    "osSodDyyyyyDdoSo",
    "osSodDyYYYyDdoSo",
    "osSodDyYYYyDdoSo",
    "osSodDyyyyyDdoSo",
    "osSodDDDDDDDdoSo",
    "osSoddddddddoSo."[:15] + "o",
    "osSodddddddddoSo",
    "osSodddddkkddoSo",
    "osSodddddkkddoSo",
    "osSodddddddddoSo",
    "osSodddddddddoSo",
    "osSodddddddddoSo",
    "osSodddddddddoSo",
    "osSodddddddddoSo",
    "osSodddddddddoSo",
    "osSodddddddddoSo",
    "oSSSSSSSSSSSSSSo",
    "oooooooooooooooo",
]
DOOR_PALETTE = {"o": "1b1b2e", "s": "b8b2a8", "S": "847c72", "d": "7a4a2a", "D": "5c361f",
                "y": "f2d36b", "Y": "fff2b0", "k": "e0b040"}

# The last portal, after the final boss: the door's stone frame round a swirl of light instead of
# a door, so that it reads as the way out of the game rather than to another level.
PORTAL_PALETTE = {"o": "1b1b2e", "s": "b8b2a8", "S": "847c72", "v": "5a2a8a", "m": "a04ad0",
                  "p": "e07af0", "w": "fff4ff", "c": "7ae0f0"}


def portal():
    """16 x 24: the frame of the door, and inside it rings of light narrowing to a white heart."""
    pic = sprite(DOOR, DOOR_PALETTE)
    for y in range(3, 24):
        for x in range(3, 13):
            if pic.px[y][x] in (DOOR_PALETTE[k] for k in "dDyYk"):
                dx, dy = (x + 0.5 - 8) / 4.5, (y + 0.5 - 13.5) / 9
                d = (dx * dx + dy * dy) ** 0.5
                key = "w" if d < 0.25 else "p" if d < 0.5 else "m" if d < 0.8 else "v"
                if (x * 3 + y * 5) % 11 == 0 and key in "mv":
                    key = "c"  # a spark in the swirl
                pic.px[y][x] = PORTAL_PALETTE[key]
    return pic


# The action button as the on-screen controls draw it: a round button with an arrow into a door.
PROMPT = [
    "....oooooo....",
    "..ooBBBBBBoo..",
    ".oBBbbbbbbBBo.",
    ".oBbbbwwbbbBo.",
    "oBbbbbwwwbbbBo",
    "oBbwwwwwwwbbBo",
    "oBbwwwwwwwwbBo",
    "oBbwwwwwwwbbBo",
    "oBbbbbwwwbbbBo",
    ".oBbbbwwbbbBo.",
    ".oBBbbbbbbBBo.",
    "..ooBBBBBBoo..",
    "....oooooo....",
    "..............",
]
PROMPT_PALETTE = {"o": "1b1b2e", "B": "b8322a", "b": "e0503c", "w": "ffffff"}


# --- the level-select map: planets, locks, the cursor, the starfield --------------------------

PLANETS = {  # body, shade, detail, highlight
    "forest": ("5cae5a", "3d7a44", "8a6a44", "a8e08a"),
    "desert": ("e0b070", "b8844c", "c8925a", "f6dca6"),
    "ice": ("a8d4ee", "6e9cc4", "e8f4fc", "f4fbff"),
    "lava": ("6a3a3a", "3e2228", "f08040", "a86050"),
}


def planet(theme):
    body, shade, detail, light = PLANETS[theme]
    rng = random.Random(len(theme) * 97)
    size, r = 48, 21.5
    pic = Picture(size, size)
    c = size / 2
    for y in range(size):
        for x in range(size):
            dx, dy = x + 0.5 - c, y + 0.5 - c
            d = math.hypot(dx, dy)
            if d <= r:
                # Lit from the top left: a shaded crescent on the bottom right.
                colour = shade if math.hypot(dx - 6, dy - 6) > r - 1 else body
                pic.set(x, y, colour)
    for _ in range(7):  # continents, dunes, ice caps or lava seams
        cx, cy = rng.uniform(10, 38), rng.uniform(10, 38)
        rr = rng.uniform(2.5, 5)
        for y in range(size):
            for x in range(size):
                if (x + 0.5 - cx) ** 2 + ((y + 0.5 - cy) * 1.6) ** 2 <= rr * rr and pic.px[y][x]:
                    pic.set(x, y, detail)
    pic.disc(c - 8, c - 9, 3.5, light)
    pic.set(int(c - 12), int(c - 4), light)
    ring = []
    for y in range(size):
        for x in range(size):
            if pic.px[y][x] is None:
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    xx, yy = x + dx, y + dy
                    if 0 <= xx < size and 0 <= yy < size and pic.px[yy][xx] is not None:
                        ring.append((x, y))
                        break
    for x, y in ring:
        pic.set(x, y, "1b1b2e")
    return pic


LOCK = [
    "....oooooo....",
    "...oSSSSSSo...",
    "..oSooooooSo..",
    "..oSo....oSo..",
    "..oSo....oSo..",
    ".oooooooooooo.",
    ".oyyyyyyyyyyo.",
    ".oyYYYYYYYYyo.",
    ".oyYYYooYYYyo.",
    ".oyYYYooYYYyo.",
    ".oyYYYYoYYYyo.",
    ".oyYYYYYYYYyo.",
    ".oyyyyyyyyyyo.",
    ".oooooooooooo.",
]
LOCK_PALETTE = {"o": "1b1b2e", "S": "a8a8b8", "y": "c8962a", "Y": "f2c84a"}

BEATEN = [
    "....oooooo....",
    "..ooGGGGGGoo..",
    ".oGggggggggGo.",
    ".oggggggggWWo.",
    "oGgggggggWWWGo",
    "oggggggggWWggo",
    "oggWWgggWWgggo",
    "oggWWWgWWggggo",
    "ogggWWWWWggggo",
    "oGgggWWWgggGGo",
    ".oggggWggggGo.",
    ".oGGgggggGGGo.",
    "..ooGGGGGGoo..",
    "....oooooo....",
]
BEATEN_PALETTE = {"o": "1b1b2e", "G": "2e8a47", "g": "48b865", "W": "f4fff0"}

CURSOR = [
    "......oo......",
    ".....oYYo.....",
    "....oYWWYo....",
    "...oYWWWWYo...",
    "..oYYWWWWYYo..",
    ".oYYYYYYYYYYo.",
    "oooooYYYYooooo",
    "....oYYYYo....",
    "....oYYYYo....",
    "....oooooo....",
]
CURSOR_PALETTE = {"o": "1b1b2e", "Y": "f2c84a", "W": "fff2b0"}


def starfield():
    rng = random.Random(5)
    pic = Picture(320, 180)
    bands = ["0c0c1e", "101028", "141632", "1a1c3c"]
    for y in range(180):
        for x in range(320):
            f = y / 180 * (len(bands) - 1)
            i = int(f)
            upper = (x + y) % 2 == 0 if abs(f - i - 0.5) < 0.1 else f - i > 0.5
            pic.set(x, y, bands[min(i + (1 if upper else 0), len(bands) - 1)])
    for _ in range(150):
        x, y = rng.randrange(320), rng.randrange(180)
        pic.set(x, y, rng.choice(["e8e8ff", "a8b0e0", "fff2c8"]))
    for _ in range(8):  # a few brighter stars with a cross
        x, y = rng.randrange(2, 318), rng.randrange(2, 178)
        for dx, dy in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)):
            pic.set(x + dx, y + dy, "ffffff" if (dx, dy) == (0, 0) else "8890c8")
    return pic


def pit_depth():
    """The darkness that fills a pit, a column 4 x 32 pixels stretched over the pit's width:
    clear at the top, where the ground's edge is, darkening in bands to black at the bottom, so
    that a gap reads as a drop and not as more of the landscape."""
    pic = Picture(4, 32)
    bands = 16
    for band in range(bands):
        t = band / (bands - 1)                      # 0 at the top, 1 at the bottom
        alpha = min(1.0, 1.6 * t ** 0.7)
        colour = "07080f%02x" % int(round(alpha * 255))
        for y in range(band * 2, band * 2 + 2):
            for x in range(4):
                pic.set(x, y, colour)
    return pic


def touch_action_badge():
    """The on-screen action button as a touch player sees it (a dark disc, a light rim, a ring
    with a dot), small enough to stand in a line of prompt text: 16 x 16 pixels."""
    pic = Picture(16, 16)
    for y in range(16):
        for x in range(16):
            d = math.hypot(x + 0.5 - 8, y + 0.5 - 8) / 8
            if d > 1:
                continue
            if d > 0.82:
                c = "e8e8f0"          # the rim
            elif d > 0.74:
                c = "1b1b2e"
            elif 0.34 <= d <= 0.5 or d <= 0.16:
                c = "ffffff"          # the ring and the dot of the button's sign
            else:
                c = "2c2c48"
            pic.set(x, y, c)
    return pic


def main():
    for theme in THEMES:
        save(sky(theme), "parallax/%s_sky" % theme,
             "%s planet, far sky: 320 x 192 pixels, repeats sideways" % theme)
        save(hills(theme), "parallax/%s_hills" % theme,
             "%s planet, mid hills: 320 x 96 pixels, repeats sideways" % theme)
        save(near(theme), "parallax/%s_near" % theme,
             "%s planet, near details: 320 x 128 pixels, repeats sideways" % theme)
    save(sprite(FLAG_DOWN, FLAG_PALETTE), "level/checkpoint_down",
         "checkpoint flag, unlit: 14 x 24 pixels")
    for i in range(3):
        save(sprite(lit_frame(i), FLAG_PALETTE), "level/checkpoint_%d" % i,
             "checkpoint flag, lit, frame %d of 3" % i)
    save(sprite(DOOR, DOOR_PALETTE), "level/door_exit", "exit door: 16 x 24 pixels")
    save(portal(), "level/portal_last", "the last portal: 16 x 24 pixels")
    save(sprite(PROMPT, PROMPT_PALETTE), "level/prompt_action",
         "prompt icon, the action button: 14 x 14 pixels")
    save(pit_depth(), "level/pit_depth", "the darkness of a pit: 4 x 32 pixels, stretched")
    save(touch_action_badge(), "level/prompt_touch_action",
         "the on-screen action button in a prompt, for touch: 16 x 16 pixels")
    for theme in PLANETS:
        save(planet(theme), "map/planet_%s" % theme, "%s planet on the map: 48 x 48 pixels" % theme)
    save(sprite(LOCK, LOCK_PALETTE), "map/lock", "a locked point of the map: 14 x 14 pixels")
    save(sprite(BEATEN, BEATEN_PALETTE), "map/beaten",
         "a beaten planet's badge on the map: 14 x 14 pixels")
    save(sprite(CURSOR, CURSOR_PALETTE), "map/cursor", "the map's cursor, pointing up: 14 x 10")
    save(sprite([".oo.", "oYYo", "oYYo", ".oo."], CURSOR_PALETTE), "map/dot",
         "a dot of the map's path: 4 x 4")
    save(starfield(), "map/space", "the map's and the title's starfield: 320 x 180 pixels")


if __name__ == "__main__":
    main()
