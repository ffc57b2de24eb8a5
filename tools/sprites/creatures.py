"""A small pixel-art kit for creatures: shapes filled with named materials, then shaded (a light
rim on top, a dark rim below and behind) and outlined, and written in the sprite text format.

A material is a base colour with its light and dark tones (or one flat colour that is never
shaded, for eyes and teeth). Creatures face left, feet on the last row, like the other art.
"""

import math
import os

from pixel_art import SPRITES, Picture, hex_rgb, rgb_hex, write_sprite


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


class Art(Picture):
    """A picture of material names, shaded and outlined by render()."""

    def ellipse(self, cx, cy, rx, ry, m):
        for y in range(self.h):
            for x in range(self.w):
                dx, dy = (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry
                if dx * dx + dy * dy <= 1.0:
                    self.px[y][x] = m

    def disc(self, cx, cy, r, m):
        self.ellipse(cx, cy, r, r, m)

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
    write_sprite(os.path.join(SPRITES, folder, name + ".txt"), rows,
                 "%s, %d x %d pixels" % (comment, len(rows[0]), len(rows)), tool)
