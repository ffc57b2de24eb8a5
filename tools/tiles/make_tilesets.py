#!/usr/bin/env python3
"""Draws the four planets' tilesets for maps drawn in Tiled and writes, for each planet, the sheet
(assets/sprites/tiles/<planet>.png, which the game draws and Tiled shows), the external
tileset beside the maps (assets/tiles/<planet>.tsj) and the slab of a boss arena's raised floor
(assets/sprites/props/slab_<planet>.txt). The output is deterministic (fixed seeds,
no clock), so running it again writes the same bytes.

    python3 tools/tiles/make_tilesets.py

Every sheet has the same layout, eight tiles a row, so a map drawn for one planet can be moved to
another by swapping its tileset:

    row 0  ground tops: left, middle, middle, right, lone; a floating ledge: left, middle, right
    row 1  ground body: left, fill, fill with stones, right, lone, bottom left, bottom, bottom right
    row 2  inner corners (left, right), fill with roots, lone ledge, block, wall top, wall, pillar
    row 3  background: fill, fill, canopy, trunk, trunk foot, leaves, bush left, bush right
    row 4  foreground: tall grass, tall grass, flowers, hanging leaves, vine, fern, mushrooms, rock

The tiles are written as the game's pixel art is, a palette of named colours and rows of their
keys (the sprite text format of assets/sprites/README.md); the PNG is that text made pixels.
Solid ground is the brightest and most saturated, the background behind it darker and greyer,
the foreground in front darkest: they differ in value, not only in hue.
"""

import json
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sprites"))
from pixel_art import ROOT, Picture, parse_sprite, png_bytes, rgba

SHEETS = os.path.join(ROOT, "assets", "sprites", "tiles")
TILESETS = os.path.join(ROOT, "assets", "tiles")
T = 16          # pixels a tile
COLUMNS = 8
ROWS = 5

# Palette keys, the same on every planet: the colours differ.
#   o outline            G grass light   g grass   h grass dark     (the ground's top)
#   E earth light        e earth         d earth dark               (the ground's body)
#   s stone light        S stone dark    r root
#   b background light   B background    k background dark          (behind the play)
#   t trunk              u trunk dark    l leaves bg   m leaves bg dark
#   f foreground light   F foreground    x foreground dark          (in front of the play)
#   p petal              q petal dark    y spot
PLANETS = {
    "forest": {
        "o": "1b2a20", "G": "9be06e", "g": "5cbf60", "h": "3f8f44",
        "E": "946238", "e": "7a5532", "d": "5e3f22",
        "s": "a39a8c", "S": "6d665c", "r": "4a3119",
        "b": "5a4a3c", "B": "46392e", "k": "352b23",
        "t": "5f4630", "u": "44311f", "l": "3d6147", "m": "2f4c38",
        "f": "3a6b3a", "F": "2a512c", "x": "1b3720",
        "p": "f0d860", "q": "d86a5a", "y": "f4f0e0",
    },
    "desert": {
        "o": "3a2414", "G": "fbe7a0", "g": "f0cc72", "h": "d6a852",
        "E": "e2a866", "e": "c98a4e", "d": "a46a38",
        "s": "e8c89a", "S": "b08a5c", "r": "8a5a30",
        "b": "8a6a4c", "B": "74583e", "k": "5c4430",
        "t": "6f8a4a", "u": "51683a", "l": "7c6a4c", "m": "66563c",
        "f": "5f7a3a", "F": "48612c", "x": "34481f",
        "p": "f08a9a", "q": "c85a4a", "y": "fff4d8",
    },
    "ice": {
        "o": "1c2a44", "G": "ffffff", "g": "e4f2fc", "h": "b8d8f0",
        "E": "9ccce8", "e": "78aad4", "d": "5682b4",
        "s": "d0ecfa", "S": "8ab4d8", "r": "46689a",
        "b": "4e6482", "B": "3e526e", "k": "2f405a",
        "t": "78a6d0", "u": "5680b0", "l": "5a7a9a", "m": "486482",
        "f": "3a5a7e", "F": "2c4868", "x": "1e3250",
        "p": "c8f4ff", "q": "a8e4f8", "y": "ffffff",
    },
    "lava": {
        # The ground's top is a crust of ash, so that only the lava glows: what is hot hurts.
        "o": "120a0c", "G": "b8a49a", "g": "8c7a74", "h": "64545a",
        "E": "6a5a5e", "e": "524448", "d": "3c3034",
        "s": "8a7a7e", "S": "5a4c50", "r": "ff6a2a",
        "b": "3a2c30", "B": "2e2226", "k": "221a1e",
        "t": "4a3a3e", "u": "34282c", "l": "5a2a22", "m": "44201c",
        "f": "2a1c1e", "F": "1e1416", "x": "140c0e",
        "p": "ffd040", "q": "ff7a30", "y": "fff0a0",
        # lava: white-hot, bright, glowing, cooling crust
        "W": "fff4c0", "L": "ffc040", "M": "f07020", "N": "a83418",
    },
}


def rng(planet, index):
    return random.Random("%s-%d" % (planet, index))


class Tile(Picture):
    """One tile of the sheet; its pixels are keys of the planet's colours."""

    def __init__(self):
        super().__init__(T, T)


# --- the ground ---

def earth(r, stones=False, roots=False):
    """Earth: speckled with light and dark, sometimes pebbles or roots."""
    t = Tile()
    t.rect(0, 0, T, T, "e")
    for _ in range(10):
        x, y = r.randrange(T), r.randrange(T)
        t.set(x, y, "d")
        if r.random() < 0.5:
            t.set(x + 1, y, "d")
    for _ in range(6):
        x, y = r.randrange(T), r.randrange(T)
        t.set(x, y, "E")
    if stones:
        for cx, cy in ((4, 5), (11, 11), (12, 3)):
            cx += r.randrange(-1, 2)
            cy += r.randrange(-1, 2)
            for y in range(cy - 1, cy + 2):
                for x in range(cx - 2, cx + 2):
                    t.set(x, y, "s")
            t.set(cx - 2, cy - 1, "e")
            t.set(cx + 1, cy + 1, "e")
            t.rect(cx - 1, cy + 1, cx + 2, cy + 2, "S")
    if roots:
        x = r.randrange(3, 6)
        for y in range(T):
            t.set(x, y, "r")
            if r.random() < 0.3:
                x += r.choice((-1, 1))
                t.set(x, y, "r")
        x = r.randrange(10, 13)
        for y in range(0, 9):
            t.set(x, y, "r")
            if y % 3 == 2:
                x += 1
    return t


def grass_top(t, r, left=False, right=False):
    """Grass along the top: an outline, a light rim, then blades hanging into the earth."""
    for x in range(T):
        t.set(x, 0, "o")
        t.set(x, 1, "G")
        t.set(x, 2, "g")
        t.set(x, 3, "g")
        t.set(x, 4, "h")
        depth = 5 + r.choice((0, 0, 1, 1, 2))
        for y in range(5, depth):
            t.set(x, y, "h")
        if r.random() < 0.25:
            t.set(x, 2, "G")
    for x in range(1, T, 5):
        t.set(x + r.randrange(2), 3, "G")
    if left:
        side(t, 0)
        t.set(0, 0, None)
        t.set(1, 0, "o")
        t.set(1, 1, "o")
        t.set(2, 1, "G")
    if right:
        side(t, T - 1)
        t.set(T - 1, 0, None)
        t.set(T - 2, 0, "o")
        t.set(T - 2, 1, "o")
    return t


def side(t, x):
    """An exposed side: outline, then a dark rim inside it."""
    inward = 1 if x == 0 else -1
    for y in range(T):
        if t.get(x, y) in ("G", "g", "h"):
            t.set(x, y, "o")
            continue
        t.set(x, y, "o")
        if t.get(x + inward, y) not in ("G", "g", "h", "o"):
            t.set(x + inward, y, "d")


def bottom(t, corner=None):
    """An exposed underside: a dark rim and the outline, rounded at a corner."""
    for x in range(T):
        t.set(x, T - 2, "d")
        t.set(x, T - 1, "o")
    if corner == "left":
        t.set(0, T - 1, None)
        t.set(1, T - 2, "o")
    if corner == "right":
        t.set(T - 1, T - 1, None)
        t.set(T - 2, T - 2, "o")


def ledge(r, left=False, right=False):
    """A floating ledge one tile thick: grass on top, earth, rounded underside."""
    t = earth(r)
    grass_top(t, r, left, right)
    bottom(t)
    if left:
        side(t, 0)
        for y in range(T - 4, T):
            t.set(0, y, None)
        t.set(1, T - 4, "o")
        t.set(1, T - 3, "o")
        t.set(2, T - 2, "o")
        t.set(1, T - 2, None)
        t.set(1, T - 1, None)
        t.set(2, T - 1, None)
    if right:
        side(t, T - 1)
        for y in range(T - 4, T):
            t.set(T - 1, y, None)
        t.set(T - 2, T - 4, "o")
        t.set(T - 2, T - 3, "o")
        t.set(T - 3, T - 2, "o")
        t.set(T - 2, T - 2, None)
        t.set(T - 2, T - 1, None)
        t.set(T - 3, T - 1, None)
    return t


def inner_corner(r, right=False):
    """Earth with a corner of grass where a ledge meets a taller wall."""
    t = earth(r)
    for y in range(5):
        t.set(0, y, "h")
    t.set(0, 0, "o")
    t.set(1, 0, "h")
    t.set(0, 1, "g")
    return t.mirrored() if right else t


def block(r):
    """A cut stone block, for walls and steps that are not earth."""
    t = Tile()
    t.rect(0, 0, T, T, "s")
    for x in range(T):
        t.set(x, 0, "o")
        t.set(x, T - 1, "o")
        t.set(x, T - 2, "S")
    for y in range(T):
        t.set(0, y, "o")
        t.set(T - 1, y, "o")
        t.set(T - 2, y, "S")
    for x in range(1, T - 2):
        t.set(x, 1, "y" if x % 5 == 2 else "s")
    for _ in range(5):
        t.set(r.randrange(2, T - 3), r.randrange(3, T - 3), "S")
    return t


def wall(r, top=False):
    """Bricks of stone: a castle-like wall, the top row with its grass."""
    t = Tile()
    t.rect(0, 0, T, T, "S")
    for row, y0 in enumerate(range(0, T, 4)):
        off = 0 if row % 2 == 0 else 4
        for x in range(T):
            t.set(x, y0, "o" if y0 == 0 and not top else "d")
        for x in range(off, T, 8):
            for y in range(y0, y0 + 4):
                t.set(x, y, "d")
        for x in range(T):
            if (x - off) % 8 != 0:
                t.set(x, y0 + 1, "s")
    if top:
        grass_top(t, r)
    return t


def pillar(r):
    t = wall(r)
    side(t, 0)
    side(t, T - 1)
    return t


# --- behind the play ---

def background(r, top=False):
    t = Tile()
    t.rect(0, 0, T, T, "B")
    for _ in range(12):
        t.set(r.randrange(T), r.randrange(T), "k")
    for _ in range(5):
        t.set(r.randrange(T), r.randrange(T), "b")
    if top:
        for x in range(T):
            d = 2 + r.choice((0, 1, 1, 2))
            for y in range(0, d):
                t.set(x, y, "m")
            t.set(x, 0, "l")
    return t


def trunk(r, foot=False):
    t = Tile()
    for y in range(T):
        for x in range(5, 11):
            t.set(x, y, "t")
        t.set(5, y, "u")
        t.set(10, y, "u")
        t.set(4, y, "k")
        t.set(11, y, "k")
    for y in range(1, T, 5):
        t.set(7 + r.randrange(2), y, "u")
        t.set(7 + r.randrange(2), y + 1, "u")
    if foot:
        for y in range(10, T):
            spread = y - 9
            for x in range(5 - spread, 11 + spread):
                if t.get(x, y) is None or t.get(x, y) == "k":
                    t.set(x, y, "t")
            t.set(5 - spread - 1, y, "k")
            t.set(11 + spread, y, "k")
    return t


def leaves(r, kind="cluster"):
    t = Tile()
    cx, cy = 8, 8
    for y in range(T):
        for x in range(T):
            dx, dy = x + 0.5 - cx, y + 0.5 - cy
            if kind == "bush_left":
                dx = x + 0.5 - 16
                dy = y + 0.5 - 14
                inside = dx * dx / 196 + dy * dy / 120 <= 1
            elif kind == "bush_right":
                dx = x + 0.5
                dy = y + 0.5 - 14
                inside = dx * dx / 196 + dy * dy / 120 <= 1
            elif kind == "canopy":
                # The whole cell, so that neighbours grow together.
                inside = True
            else:
                inside = dx * dx + dy * dy <= 56 + r.randrange(8)
            if inside:
                t.set(x, y, "l")
    for y in range(T):
        for x in range(T):
            if t.get(x, y) == "l" and (t.get(x, y - 1) is None) and kind != "canopy":
                t.set(x, y, "b" if r.random() < 0.4 else "l")
            elif t.get(x, y) == "l" and (t.get(x, y + 1) is None or r.random() < 0.12):
                t.set(x, y, "m")
    if kind in ("cluster", "canopy"):
        # Leaf shapes: small dark crescents here and there.
        for _ in range(7):
            x, y = r.randrange(2, T - 3), r.randrange(2, T - 3)
            for dx in (0, 1, 2):
                if t.get(x + dx, y) is not None:
                    t.set(x + dx, y + (1 if dx == 1 else 0), "m")
    return t


# --- in front of the play ---

def tall_grass(r):
    t = Tile()
    for i in range(7):
        x = 1 + i * 2 + r.randrange(2)
        h = 5 + r.randrange(7)
        lean = r.choice((-1, 0, 1))
        for k in range(h):
            y = T - 1 - k
            xx = x + (lean if k > h // 2 else 0)
            t.set(xx, y, "F" if k < h - 2 else "f")
            if k == 0:
                t.set(xx + 1, y, "x")
    return t


def flowers(r):
    t = tall_grass(r)
    for cx in (3, 8, 13):
        cy = 6 + r.randrange(4)
        for y in range(cy + 1, T):
            t.set(cx, y, "F")
        for dx, dy in ((0, -1), (-1, 0), (1, 0), (0, 1)):
            t.set(cx + dx, cy + dy, "p")
        t.set(cx, cy, "q")
    return t


def hanging(r, vine=False):
    t = Tile()
    if vine:
        x = 7
        for y in range(T):
            t.set(x, y, "F")
            if y % 4 == 1:
                t.set(x - 1, y, "f")
                t.set(x - 2, y + 1, "f")
            if y % 4 == 3:
                t.set(x + 1, y, "f")
                t.set(x + 2, y + 1, "f")
        return t
    for x in range(T):
        d = 3 + r.randrange(6)
        for y in range(d):
            t.set(x, y, "x" if y < d - 2 else "F")
        if r.random() < 0.3:
            t.set(x, d, "f")
    return t


def fern(r):
    t = Tile()
    for k, lean in enumerate((-1, 1, 0)):
        x = 7 + lean * 2
        for i in range(10):
            y = T - 1 - i
            xx = x + lean * (i // 3)
            t.set(xx, y, "F")
            if i % 2 == 0 and i > 2:
                t.set(xx - 1, y, "f")
                t.set(xx + 1, y, "f")
    return t


def mushrooms(r):
    t = Tile()
    for cx, h, w in ((4, 5, 3), (10, 7, 4)):
        for y in range(T - h, T):
            t.set(cx, y, "y")
            t.set(cx + 1, y, "y")
        top = T - h - 2
        for y in range(top, top + 3):
            for x in range(cx - w + 1, cx + w + 1):
                if y == top and x in (cx - w + 1, cx + w):
                    continue
                t.set(x, y, "q")
        t.set(cx - 1, top + 1, "y")
        t.set(cx + 2, top, "y")
        for x in range(cx - w + 1, cx + w + 1):
            t.set(x, top + 3, "x")
    return t


def rock(r):
    """A stone lying in the grass: wide and low with flat facets, a crack and a pebble beside
    it, lit along its top edge. No round dome and no bright spot, which read as a creature."""
    t = Tile()
    # Half widths row by row from the top (row 9) down to the ground: a flat-topped, lopsided lump.
    rows = {9: (5, 9), 10: (4, 10), 11: (3, 11), 12: (2, 12), 13: (2, 12), 14: (1, 12),
            15: (1, 13)}
    for y, (x0, x1) in rows.items():
        for x in range(x0, x1 + 1):
            t.set(x, y, "S")
    for y, (x0, x1) in rows.items():
        for x in range(x0, x1 + 1):
            if t.get(x, y - 1) is None or x == x0:
                t.set(x, y, "s")                    # the lit top and left facets
    for x, y in ((8, 10), (8, 11), (9, 12), (9, 13)):
        t.set(x, y, "o")                            # a crack down the face
    for x in range(10, 13):
        t.set(x, 14, "o")                           # the shaded underside
    t.set(13, 15, "o")
    t.set(14, 15, "s")                              # a pebble
    t.set(15, 15, "S")
    return t


# --- the desert's own ---
# The desert keeps the sheet's layout but grows no trees: the trunk is a cactus (its foot in a
# drift of sand, its top a rounded crown that flowers), and bleached bones lie where the forest
# has mushrooms.

def cactus(r, part="column"):
    t = Tile()
    top = 5 if part == "crown" else 0
    for y in range(top, T):
        for x in range(5, 11):
            t.set(x, y, "t")
        t.set(5, y, "u")
        t.set(10, y, "u")
        t.set(7, y, "u" if y % 2 else "t")
        t.set(4, y, "k")
        t.set(11, y, "k")
    for y in range(top + 1, T, 3):   # spines, light against the outline
        t.set(3 if y % 2 else 12, y, "y")
    if part == "crown":
        for y, (x0, x1) in enumerate(((7, 8), (6, 9), (5, 10), (5, 10), (5, 10)), start=1):
            for x in range(x0, x1 + 1):
                t.set(x, y, "t")
            t.set(x0 - 1, y, "k")
            t.set(x1 + 1, y, "k")
        for x in (7, 8):
            t.set(x, 0, "k")
        t.set(7, 1, "p")
        t.set(8, 1, "q")
        t.set(6, 2, "p")
        t.set(9, 2, "p")
    if part == "foot":
        for y in range(11, T):
            spread = y - 10
            for x in range(5 - spread - 1, 11 + spread + 1):
                if t.get(x, y) in (None, "k"):
                    t.set(x, y, "g" if y < T - 2 else "h")
    return t


def bones(r):
    t = Tile()
    # A horned skull, half sunk, and a bone beside it.
    skull = ["..y....y..", ".yy....yy.", "yy.yyyy.yy", "..yyyyyy..", "..yoyyoy..",
             "..yyyyyy..", "...yyyy...", "...y.y.y.."]
    for dy, row in enumerate(skull):
        for dx, k in enumerate(row):
            if k != ".":
                t.set(1 + dx, 8 + dy, "S" if k == "o" else k)
    for x in range(11, 16):
        t.set(x, 14, "y")
    for x in (11, 15):
        t.set(x, 13, "y")
        t.set(x, 15, "y")
    for y in range(8, T):
        for x in range(T):
            if t.get(x, y) == "y" and t.get(x, y + 1) is None and y + 1 < T:
                t.set(x, y + 1, "S")
    return t


# --- the lava planet's own ---
# Lava keeps the sheet's layout: its canopy and hanging leaves are the surface and the depth of
# a lava pool (tools/maps/lava.py fills its pits with them), its trees are basalt columns that
# end in a spire, its bushes boulders split by a glowing seam, and ash crusts the ground's top
# with embers in it.

def lava_pool(r, surface=False):
    """Molten rock, bright where it churns; the surface a wavy rim, white-hot in places."""
    t = Tile()
    top = 0
    for x in range(T):
        crest = 3 + (1 if (x // 3) % 2 else 0) if surface else 0
        for y in range(crest, T):
            t.set(x, y, "M")
        if surface:
            t.set(x, crest, "L")
            t.set(x, crest + 1, "L" if r.random() < 0.6 else "M")
            if r.random() < 0.25:
                t.set(x, crest, "W")
        top = max(top, crest)
    for _ in range(5):  # swirls of brighter and cooler rock
        x, y = r.randrange(T), r.randrange(top + 2 if surface else 0, T)
        k = r.choice(("L", "L", "N"))
        for dx in range(r.randrange(2, 5)):
            t.set(x + dx, y, k)
    if surface:  # a bubble about to burst
        x = r.randrange(3, T - 4)
        for dx, dy in ((0, 0), (1, 0), (-1, 1), (2, 1)):
            t.set(x + dx, 2 + dy, "W" if dy == 0 else "L")
    return t


def basalt(r, part="column"):
    """A column of basalt: dark facets, a seam of glow, a foot that spreads, a pointed top."""
    t = Tile()
    top = 6 if part == "tip" else 0
    for y in range(top, T):
        half = 3 if part != "tip" else max(1, (y - top) // 2)
        for x in range(8 - half, 8 + half):
            t.set(x, y, "t")
        t.set(8 - half - 1, y, "o")
        t.set(8 + half, y, "o")
        t.set(8, y, "u")  # the edge between two facets
    if part == "tip":
        t.set(7, top - 1, "o")
        t.set(8, top - 1, "o")
    for y in range(top + 2, T, 4):  # cracks across the column, one glowing
        t.set(6, y, "u")
        t.set(9, y + 1, "u")
    if part == "column":
        x = 6
        for y in range(3, 12):
            t.set(x, y, "r")
            if y % 3 == 0:
                x += 1
    if part == "foot":
        for y in range(10, T):
            spread = y - 9
            for x in range(4 - spread, 12 + spread):
                if t.get(x, y) in (None, "o"):
                    t.set(x, y, "u")
            t.set(4 - spread - 1, y, "o")
            t.set(12 + spread, y, "o")
    return t


def boulder(r, right=False):
    """Half of a boulder two tiles wide, split by a glowing seam."""
    t = Tile()
    for y in range(T):
        for x in range(T):
            dx, dy = x + 0.5 - 16, y + 0.5 - 15
            if dx * dx / 196 + dy * dy / 110 <= 1:
                t.set(x, y, "t")
    for y in range(T):
        for x in range(T):
            if t.get(x, y) == "t" and (t.get(x, y - 1) is None or t.get(x - 1, y) is None):
                t.set(x, y, "o")
            elif t.get(x, y) == "t" and t.get(x, y - 2) is None:
                t.set(x, y, "s")
    x = 13
    for y in range(7, T):
        if t.get(x, y) == "t":
            t.set(x, y, "r")
        if y % 2:
            x -= 1
    for _ in range(6):
        x, y = r.randrange(4, T), r.randrange(9, T)
        if t.get(x, y) == "t":
            t.set(x, y, "u")
    return t.mirrored() if right else t


def ash_top(t, r):
    """Embers caught in the ash of a ground tile's top."""
    for x in range(1, T - 1):
        if t.get(x, 2) in ("g", "G") and r.random() < 0.12:
            t.set(x, 2, "q")
            if r.random() < 0.5:
                t.set(x, 3, "r")
    return t


LAVA_TILES = {
    (3, 2): lambda r: lava_pool(r, surface=True),
    (4, 3): lambda r: lava_pool(r),
    (3, 3): lambda r: basalt(r),
    (3, 4): lambda r: basalt(r, "foot"),
    (3, 5): lambda r: basalt(r, "tip"),
    (3, 6): lambda r: boulder(r),
    (3, 7): lambda r: boulder(r, right=True),
}


def draw(planet):
    tiles = []
    for i in range(COLUMNS * ROWS):
        r = rng(planet, i)
        row, col = divmod(i, COLUMNS)
        t = None
        if row == 0:
            if col < 5:
                t = grass_top(earth(r), r, left=col in (0, 4), right=col in (3, 4))
            else:
                t = ledge(r, left=col == 5, right=col == 7)
        elif row == 1:
            if col in (0, 3, 4):
                t = earth(r)
                if col in (0, 4):
                    side(t, 0)
                if col in (3, 4):
                    side(t, T - 1)
            elif col in (1, 2):
                t = earth(r, stones=col == 2)
            else:
                t = earth(r)
                bottom(t, {5: "left", 7: "right"}.get(col))
                if col == 5:
                    side(t, 0)
                if col == 7:
                    side(t, T - 1)
        elif row == 2:
            t = [lambda: inner_corner(r), lambda: inner_corner(r, right=True),
                 lambda: earth(r, roots=True), lambda: ledge(r, True, True), lambda: block(r),
                 lambda: wall(r, top=True), lambda: wall(r), lambda: pillar(r)][col]()
        elif row == 3 and planet == "desert" and col in (3, 4, 5):
            t = cactus(r, {3: "column", 4: "foot", 5: "crown"}[col])
        elif row == 3:
            t = [lambda: background(r), lambda: background(r), lambda: leaves(r, "canopy"),
                 lambda: trunk(r), lambda: trunk(r, foot=True), lambda: leaves(r),
                 lambda: leaves(r, "bush_left"), lambda: leaves(r, "bush_right")][col]()
        elif row == 4 and planet == "desert" and col == 6:
            t = bones(r)
        elif row == 4:
            t = [lambda: tall_grass(r), lambda: tall_grass(r), lambda: flowers(r),
                 lambda: hanging(r), lambda: hanging(r, vine=True), lambda: fern(r),
                 lambda: mushrooms(r), lambda: rock(r)][col]()
        if planet == "lava":
            if (row, col) in LAVA_TILES:
                t = LAVA_TILES[(row, col)](r)
            elif row == 0 or (row, col) in ((2, 3), (2, 5)):
                t = ash_top(t, r)
        tiles.append(t)
    if planet == "ice":
        ice_tiles(tiles)
    return tiles


# --- the ice planet's own ---
# The ice keeps the sheet's layout but grows no trees: the trunk is a column of ice crystal (its
# foot set in snow among small shards, its top a point), and the bushes are rocks capped with
# snow. Behind the play, so dimmer than the ground: the faces are greyed blues, a glint here
# and there.

def crystal(r, part="column"):
    t = Tile()
    # The prism, x 4..11: a lit face on the left, a shaded one on the right, a bright ridge
    # between them, dark edges; the tip narrows to a point, the foot stands among shards in snow.
    top = 3 if part == "tip" else 0
    for y in range(top, T):
        half = 4
        if part == "tip" and y < top + 8:
            half = 1 + (y - top) // 2
        x0, x1 = 8 - half, 7 + half
        for x in range(x0, x1 + 1):
            t.set(x, y, "t" if x < 8 else "u")
        t.set(7, y, "q")
        t.set(x0 - 1, y, "k")
        t.set(x1 + 1, y, "k")
    if part == "tip":
        t.set(7, top - 1, "k")
        t.set(8, top - 1, "k")
        t.set(7, top, "p")
    for y in range(top + 2, T, 5):     # glints on the lit face
        t.set(5 + r.randrange(2), y, "p")
    if part == "foot":
        for cx, h in ((2, 6), (13, 5)):
            for k in range(h):
                y = T - 1 - k
                w = 1 if k < h - 2 else 0
                for x in range(cx - w, cx + w + 1):
                    t.set(x, y, "t" if x <= cx else "u")
                t.set(cx - w - 1, y, "k")
                t.set(cx + w + 1, y, "k")
            t.set(cx, T - h - 1, "k")
        for y in range(T - 3, T):
            spread = y - (T - 4)
            for x in range(3 - spread, 13 + spread):
                if y == T - 1 or t.get(x, y) in (None, "k", "u"):
                    t.set(x, y, "h" if y == T - 1 else "g")
    return t


def snowy_rock(r, side):
    t = leaves(r, side)
    for x in range(T):
        cap = 2 + r.choice((0, 1, 1))
        n = 0
        for y in range(T):
            if t.get(x, y) is not None:
                t.set(x, y, "g" if n < cap - 1 else "h" if n < cap else t.get(x, y))
                n += 1
    return t


def chain(r):
    """Links of iron hanging down the middle of the cell: what an axe hangs from."""
    t = Tile()
    for y in range(0, T, 4):
        for x, k in ((6, "x"), (7, "s"), (8, "s"), (9, "x")):
            t.set(x, y + 1, k)
            t.set(x, y + 2, k)
        t.set(7, y, "S")
        t.set(8, y, "x")
        t.set(7, y + 3, "S")
        t.set(8, y + 3, "x")
    return t


def ice_tiles(tiles):
    """Puts the ice planet's own tiles in the sheet's places of trunk, foot, leaves, bushes and
    vine (a chain)."""
    r = rng("ice", 500)
    tiles[3 * COLUMNS + 3] = crystal(r)
    tiles[3 * COLUMNS + 4] = crystal(r, "foot")
    tiles[3 * COLUMNS + 5] = crystal(r, "tip")
    tiles[3 * COLUMNS + 6] = snowy_rock(r, "bush_left")
    tiles[3 * COLUMNS + 7] = snowy_rock(r, "bush_right")
    tiles[4 * COLUMNS + 4] = chain(r)


def keyed_text(planet, comments, rows, transparent):
    """Rows of the planet's palette keys ("." transparent) in the sprite text format, under the
    comment lines: the palette holds the keys used, in key order."""
    colours = PLANETS[planet]
    lines = ["# " + c for c in comments] + ["palette"]
    if transparent:
        lines.append(". transparent")
    used = sorted({k for row in rows for k in row if k != "."})
    lines += ["%s #%s" % (k, colours[k]) for k in used]
    lines.append("pixels")
    lines += rows
    return "\n".join(lines) + "\n"


def sheet_text(planet, tiles):
    """The sheet in the sprite text format: the palette, then one row of keys per pixel row."""
    rows = ["".join((tiles[ty * COLUMNS + tx].px[y][x] or ".")
                    for tx in range(COLUMNS) for x in range(T))
            for ty in range(ROWS) for y in range(T)]
    comment = "%s tileset: %d x %d tiles of %d pixels" % (planet, COLUMNS, ROWS, T)
    return keyed_text(planet, [comment], rows, transparent=True)


def png_from_text(text):
    """Reads the sprite text format back into a PNG: the text is the art."""
    palette, rows = parse_sprite(text)
    colours = {k: v and rgba(v) for k, v in palette.items()}
    png = png_bytes([[colours[c] for c in row] for row in rows])
    return png, len(rows[0]), len(rows)


def tileset(planet, w, h):
    return {
        "columns": COLUMNS,
        "image": "../sprites/tiles/%s.png" % planet,
        "imageheight": h,
        "imagewidth": w,
        "margin": 0,
        "name": planet,
        "spacing": 0,
        "tilecount": COLUMNS * ROWS,
        "tiledversion": "1.8.2",
        "tileheight": T,
        "tilewidth": T,
        "type": "tileset",
        "version": "1.8",
    }


def slab_text(planet):
    """A stone slab half a unit high and two units long, grass on top: the raised floor of a
    boss arena (templates/ArenaSlab_<planet>.json lines up seven of them)."""
    w, h = 2 * T, T // 2
    r = rng(planet, 1000)
    rows = []
    for y in range(h):
        row = ""
        for x in range(w):
            if y == 0:
                k = "o"
            elif y == 1:
                k = "G" if r.random() < 0.3 else "g"
            elif y == 2:
                k = "h"
            elif y == h - 1:
                k = "o"
            elif x % 8 == (0 if y < 5 else 4):
                k = "S"
            else:
                k = "s" if r.random() > 0.12 else "S"
            row += k
        rows.append(row)
    return keyed_text(planet, ["%s arena slab: 32 x 8 pixels" % planet,
                               "made by tools/tiles/make_tilesets.py; edit that, not this"],
                      rows, transparent=False)


def main():
    os.makedirs(SHEETS, exist_ok=True)
    os.makedirs(TILESETS, exist_ok=True)
    props = os.path.join(ROOT, "assets", "sprites", "props")
    for planet in PLANETS:
        with open(os.path.join(props, "slab_%s.txt" % planet), "w") as f:
            f.write(slab_text(planet))
        text = sheet_text(planet, draw(planet))
        png, w, h = png_from_text(text)
        with open(os.path.join(SHEETS, planet + ".png"), "wb") as f:
            f.write(png)
        with open(os.path.join(TILESETS, planet + ".tsj"), "w") as f:
            json.dump(tileset(planet, w, h), f, indent=1, sort_keys=True)
            f.write("\n")


if __name__ == "__main__":
    main()
