"""A small pixel-art kit for creatures: shapes filled with named materials, then shaded (a light
rim on top, a dark rim below and behind) and outlined, and written in the sprite text format.

A material is a base colour with its light and dark tones (or one flat colour that is never
shaded, for eyes and teeth). Creatures face left, feet on the last row, like the other art.
"""

import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SPRITES = os.path.join(ROOT, "assets", "sprites")
KEYS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+*=%&@$"


def hex_rgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def rgb_hex(c):
    return "%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in c)


def mix(a, b, t):
    a, b = hex_rgb(a), hex_rgb(b)
    return rgb_hex(tuple(a[i] + (b[i] - a[i]) * t for i in range(3)))


def shade(base, light=None, dark=None):
    """A shaded material: base, a lighter top and a darker underside."""
    return {
        "base": base,
        "light": light or mix(base, "ffffff", 0.35),
        "dark": dark or mix(base, "000000", 0.35),
    }


def flat(colour):
    return {"base": colour, "light": colour, "dark": colour, "flat": True}


class Art:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[None] * w for _ in range(h)]

    def inside(self, x, y):
        return 0 <= x < self.w and 0 <= y < self.h

    def get(self, x, y):
        return self.px[y][x] if self.inside(x, y) else None

    def set(self, x, y, m):
        x, y = int(x), int(y)
        if self.inside(x, y):
            self.px[y][x] = m

    def ellipse(self, cx, cy, rx, ry, m):
        for y in range(self.h):
            for x in range(self.w):
                dx, dy = (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry
                if dx * dx + dy * dy <= 1.0:
                    self.px[y][x] = m

    def disc(self, cx, cy, r, m):
        self.ellipse(cx, cy, r, r, m)

    def rect(self, x0, y0, x1, y1, m):
        """Fills x0 <= x < x1, y0 <= y < y1."""
        for y in range(int(y0), int(y1)):
            for x in range(int(x0), int(x1)):
                self.set(x, y, m)

    def poly(self, points, m):
        """Fills the pixels whose centres lie inside the polygon."""
        n = len(points)
        for y in range(self.h):
            for x in range(self.w):
                px, py = x + 0.5, y + 0.5
                inside = False
                for i in range(n):
                    (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
                    if (y0 > py) != (y1 > py):
                        xc = x0 + (py - y0) * (x1 - x0) / (y1 - y0)
                        if px < xc:
                            inside = not inside
                if inside:
                    self.px[y][x] = m

    def line(self, x0, y0, x1, y1, m, width=1):
        steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        for i in range(steps + 1):
            t = i / steps
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            for dy in range(width):
                for dx in range(width):
                    self.set(math.floor(x) + dx, math.floor(y) + dy, m)

    def clear(self, x, y):
        self.set(x, y, None)

    def mirrored(self):
        a = Art(self.w, self.h)
        a.px = [list(reversed(row)) for row in self.px]
        return a


def render(art, materials, outline, light_from_left=True):
    """Colours each pixel by its material and its place in the shape, then rings the shape in
    the outline colour. Returns rows of hex colours (None: transparent)."""
    w, h = art.w, art.h
    out = [[None] * w for _ in range(h)]
    for y in range(h):
        for x in range(w):
            m = art.px[y][x]
            if m is None:
                continue
            mat = materials[m]
            colour = mat["base"]
            if not mat.get("flat"):
                above, below = art.get(x, y - 1), art.get(x, y + 1)
                behind = art.get(x + 1, y) if light_from_left else art.get(x - 1, y)
                if above != m:
                    colour = mat["light"]
                elif below != m or behind != m:
                    colour = mat["dark"]
            out[y][x] = colour
    ringed = [row[:] for row in out]
    for y in range(h):
        for x in range(w):
            if out[y][x] is not None:
                continue
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                xx, yy = x + dx, y + dy
                if 0 <= xx < w and 0 <= yy < h and out[yy][xx] is not None and \
                        not materials[art.px[yy][xx]].get("no_outline"):
                    ringed[y][x] = outline
                    break
    return ringed


def write(folder, name, rows, comment, tool):
    colours = []
    for row in rows:
        for c in row:
            if c is not None and c not in colours:
                colours.append(c)
    if len(colours) > len(KEYS):
        raise SystemExit(name + ": too many colours")
    key = {c: KEYS[i] for i, c in enumerate(colours)}
    h, w = len(rows), len(rows[0])
    lines = ["# %s, %d x %d pixels" % (comment, w, h),
             "# made by %s; edit that, not this" % tool,
             "palette", ". transparent"]
    lines += ["%s #%s" % (key[c], c) for c in colours]
    lines.append("pixels")
    lines += ["".join("." if c is None else key[c] for c in row) for row in rows]
    path = os.path.join(SPRITES, folder)
    os.makedirs(path, exist_ok=True)
    with open(os.path.join(path, name + ".txt"), "w") as f:
        f.write("\n".join(lines) + "\n")
