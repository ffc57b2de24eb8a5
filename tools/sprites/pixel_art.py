"""What every pixel-art generator shares: a picture of colours to draw on, the sprite text format
written (a palette of one-character keys in order of first use, then a row of keys per pixel
row) and read back, and PNG files made from rows of colours.

Colours are hex strings without the '#' ("1b1b2e", or "1b1b2e80" with alpha); None is
transparent. The generators in tools/tiles/ and tools/icons/ import this from tools/sprites/.
"""

import copy
import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SPRITES = os.path.join(ROOT, "assets", "sprites")
KEYS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+*=%&@$"
SIDES = ((1, 0), (-1, 0), (0, 1), (0, -1))


def hex_rgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def rgb_hex(c):
    return "%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in c)


def rgba(h):
    """The colour as a tuple of red, green, blue and alpha, 0 to 255 each."""
    h = h.lstrip("#")
    values = [int(h[i:i + 2], 16) for i in range(0, len(h), 2)]
    return tuple(values + [255] * (4 - len(values)))


class Picture:
    """w x h pixels, each a colour (or whatever the generator keys them by) or None.

    With wrap=True, x goes round the width: for pictures that repeat sideways.
    """

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[None] * w for _ in range(h)]

    def inside(self, x, y):
        return 0 <= x < self.w and 0 <= y < self.h

    def get(self, x, y, wrap=False):
        if wrap:
            x %= self.w
        return self.px[y][x] if self.inside(x, y) else None

    def set(self, x, y, colour, wrap=False):
        x, y = int(x), int(y)
        if wrap:
            x %= self.w
        if self.inside(x, y):
            self.px[y][x] = colour

    def clear(self, x, y):
        self.set(x, y, None)

    def rect(self, x0, y0, x1, y1, colour, wrap=False):
        """Fills x0 <= x < x1, y0 <= y < y1."""
        for y in range(int(y0), int(y1)):
            for x in range(int(x0), int(x1)):
                self.set(x, y, colour, wrap)

    def disc(self, cx, cy, r, colour, wrap=False):
        """Fills the pixels whose centres lie within r of (cx, cy)."""
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.set(x, y, colour, wrap)

    def paste(self, rows, x0, y0):
        """Draws rows of colours (another picture's px) with their top left at (x0, y0); their
        transparent pixels leave this picture as it is."""
        for y, row in enumerate(rows):
            for x, c in enumerate(row):
                if c is not None:
                    self.set(x0 + x, y0 + y, c)

    def outline(self, colour, is_body, wrap=False):
        """Rings in `colour` every empty pixel beside one whose colour is_body(colour) accepts."""
        edge = [(x, y) for y in range(self.h) for x in range(self.w)
                if self.px[y][x] is None and
                any(is_body(self.get(x + dx, y + dy, wrap)) for dx, dy in SIDES)]
        for x, y in edge:
            self.px[y][x] = colour

    def copy(self):
        p = copy.copy(self)
        p.px = [row[:] for row in self.px]
        return p

    def mirrored(self):
        """The picture flipped left to right."""
        p = copy.copy(self)
        p.px = [row[::-1] for row in self.px]
        return p

    def write(self, path, comment, tool):
        write_sprite(path, self.px, comment, tool)


def sprite_text(rows, comment, tool, transparent=True):
    """Rows of colours in the sprite text format, under the comment line and the line naming
    the tool that made them. transparent=False leaves out the '. transparent' key, for a
    picture that has no transparent pixel."""
    colours = []
    for row in rows:
        for c in row:
            if c is not None and c not in colours:
                colours.append(c)
    if len(colours) > len(KEYS):
        raise ValueError("%d colours, more than the %d keys" % (len(colours), len(KEYS)))
    key = {c: KEYS[i] for i, c in enumerate(colours)}
    if transparent:
        key[None] = "."
    lines = ["# " + comment, "# made by %s; edit that, not this" % tool, "palette"]
    if transparent:
        lines.append(". transparent")
    lines += ["%s #%s" % (key[c], c) for c in colours]
    lines.append("pixels")
    lines += ["".join(key[c] for c in row) for row in rows]
    return "\n".join(lines) + "\n"


def write_sprite(path, rows, comment, tool, transparent=True):
    """Writes sprite_text(...) to the file at `path`, making its folder as needed."""
    try:
        text = sprite_text(rows, comment, tool, transparent)
    except ValueError as e:
        raise SystemExit("%s: %s" % (path, e))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def parse_sprite(text):
    """The palette (key to colour, or None for transparent) and the rows of keys of a picture
    in the sprite text format."""
    palette, rows, section = {}, [], None
    for line in text.splitlines():
        if section != "pixels" and line.startswith("#"):
            continue
        if line.strip() in ("palette", "pixels"):
            section = line.strip()
            continue
        if not line.strip():
            continue
        if section == "palette":
            key, value = line[0], line[1:].replace("=", " ").split()[0]
            palette[key] = None if value == "transparent" else value.lstrip("#")
        elif section == "pixels":
            rows.append(line)
    return palette, rows


def read_sprite(name):
    """assets/sprites/<name>.txt as rows of colours (None: transparent)."""
    with open(os.path.join(SPRITES, name + ".txt")) as f:
        palette, rows = parse_sprite(f.read())
    return [[palette[c] for c in row] for row in rows]


def png_bytes(rows):
    """A PNG of rows of (red, green, blue, alpha) tuples, None for transparent."""
    raw = bytearray()
    for row in rows:
        raw.append(0)  # no filter
        for c in row:
            raw.extend(c or (0, 0, 0, 0))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    w, h = len(rows[0]), len(rows)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    return png
